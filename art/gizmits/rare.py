"""The four Rare gizmits."""

from math import atan2, cos, sin, tau

from kit.palette import (AMBER, BLUE, CORAL, CREAM, CYAN, FOREST, GOLD, GREEN, INK, LILAC, LIME, MAGENTA, METAL,
                         METAL_LIGHT, MINT, ORANGE, PINK, PURPLE, RARE, RED, SKY, TEAL, TERRACOTTA, WHITE, WOOD_DARK,
                         YELLOW, darker, lighter, mix)
from kit.rig import Pose, ease, wave
from kit.shape import join
from kit.solids import cone, extrude, lathe, oval, sphere, torus, tube

from .anatomy import GROUND, Creature, Surface, feet, flower, paddle, paired, patch, ruffled
from .motion import blink, both, hop, pulse, squash, steps, waddle


def cactoodle():
    """A dancing cactus that hops about in its pot, hoping for a hug."""
    pot = lathe([(0, 0), (0.29, 0), (0.29, 0), (0.39, 0.34)], TERRACOTTA, 16).gradient(darker(TERRACOTTA), TERRACOTTA)
    pot += lathe([(0.38, 0.33), (0.45, 0.34), (0.45, 0.47), (0.37, 0.48)], RARE, 16).gradient(BLUE, SKY)
    pot += lathe([(0.37, 0.48), (0, 0.44)], WOOD_DARK, 16)
    trunk = lathe([(0.25, 0.44), (0.35, 0.72), (0.37, 1.02), (0.32, 1.26), (0.19, 1.41), (0, 1.46)], GREEN, 16)
    trunk = ruffled(trunk.gradient(FOREST, GREEN, mix(GREEN, LIME, 0.6)), 16, lambda p: p.y > -0.2, out=0.13)
    trunk = trunk.tint(lambda p, old: lighter(old, 0.3 * max(0, cos(8 * atan2(p.x, p.y)))**4))
    face = Surface(trunk)
    features = face.eyes(0.14, 1.06, 0.095, FOREST) + face.grin(0.9, 0.11, 0.14) + face.cheeks(0.24, 0.9, 0.055, CORAL)
    spine = cone(0.025, 0.13, CREAM, 3)
    spines = join(
        face.stick(spine.turn(x=90), (0.5 * sin(tau * turn), -0.5 * cos(tau * turn), z), -0.01)
        for turn, z in ((0.25, 1.35), (0.13, 1.5), (0.1, 0.62), (0.38, 1.1), (0.42, 0.7), (0.45, 1.45))).mirrored()
    bloom = flower(0.23, PINK).turn(-45, 0, -10).move(0.08, -0.12, 1.48)

    def branch(z):
        limb = tube([(0.28, 0, 0), (0.53, 0, 0), (0.64, 0, 0.13), (0.65, 0, 0.35), (0.65, 0, 0.44)],
                    [0.1, 0.115, 0.125, 0.11, 0], GREEN, 8)
        prickles = spine.turn(y=80).move(0.74, 0, 0.25) + spine.turn(y=135).move(0.62, 0, -0.02)
        return (limb.gradient(GREEN, mix(GREEN, LIME, 0.6)) + prickles).move(z=z)

    arms = branch(0.92).bind('ArmL') + branch(0.72).scale(-1, 1, 1).bind('ArmR')
    bones = {
        'Body': (None, GROUND),
        'Trunk': ('Body', (0, 0, 0.45)),
        'Eyes': ('Trunk', (0, -0.34, 1.06)),
        'Bloom': ('Trunk', (0.08, -0.06, 1.46)),
        'ArmL': ('Trunk', (0.3, 0, 0.92)),
        'ArmR': ('Trunk', (-0.3, 0, 0.72)),
    }

    def idle(t):
        return {
            'Trunk': Pose((0, 10 * wave(t, 2), 0), scale=squash(0.05 * wave(t, 4, 0.25))),
            'Bloom': Pose((0, 0, 25 * wave(t, 2))),
            **both('Arm', Pose((35 * wave(t, 2), 0, 0)), Pose((-35 * wave(t, 2), 0, 0))),
            **blink(t),
        }

    def walk(t):
        height, stretch = hop(2 * t % 1, 0.2)
        return {
            'Body': Pose((0, 50 * height * wave(t), 14 * wave(t)), (0, 0, height)),
            'Trunk': Pose((0, 10 * wave(t, phase=-0.2), 0), scale=squash(stretch)),
            **both('Arm', Pose((0, 20 * wave(t, 2), 0))),
        }

    return Creature(pot + (trunk + features + spines).bind('Trunk') + arms + bloom.bind('Bloom'), bones,
                    {'Idle': (2.4, idle), 'Walk': (0.87, walk)})


def jellamp():
    """A jellyfish with a fringed shade, a bulb and a pull cord, who drifts over the ground."""
    bell = lathe([(0.56, 0.9), (0.53, 1.1), (0.47, 1.28), (0.37, 1.42), (0.2, 1.52), (0, 1.55)], PINK,
                 16).gradient(mix(PINK, CREAM, 0.6), PINK, MAGENTA)
    fringe = lathe([(0, 0.95), (0.62, 0.82), (0.62, 0.82), (0.63, 0.87), (0.55, 0.94)], CYAN, 16)
    fringe = ruffled(fringe, 16, lambda p: p.z < 0.9, out=0.06, up=-0.08)
    face = Surface(bell)
    features = face.eyes(0.2, 1.19, 0.1, PURPLE) + face.smile(1.07, 0.07, 0.06) + face.cheeks(
        0.34, 1.03, colour=MAGENTA)
    finial = lathe([(0.13, 1.52), (0.04, 1.58), (0.075, 1.64), (0, 1.7)], GOLD, 6)
    bulb = lathe([(0, 0.42), (0.15, 0.47), (0.22, 0.62), (0.12, 0.9)], YELLOW, 10).gradient(WHITE, YELLOW, GOLD)
    path = [(0, -0.36, 0.9), (0, -0.43, 0.66), (0, -0.34, 0.44), (0, -0.42, 0.22), (0, -0.56, 0.14), (0, -0.63, 0.19)]
    tentacle = tube(path, [0.07, 0.075, 0.065, 0.06, 0.045, 0], LILAC, 6).gradient(CYAN, LILAC, PURPLE)
    tentacles = join(tentacle.turn(z=45 + 90 * i).bend('Body', f'Tentacle{i}', 0.9, 0.3) for i in range(4))
    cord = tube([(0.56, 0, 0.85), (0.56, 0, 0.52)], 0.015, AMBER, 3) + sphere(0.06, GOLD, 5, 3).move(0.56, 0, 0.5)
    bones = {
        'Body': (None, (0, 0, 0.9)),
        'Bell': ('Body', (0, 0, 1.0)),
        'Eyes': ('Bell', (0, -0.48, 1.19)),
        'Cord': ('Bell', (0.56, 0, 0.85)),
        **{f'Tentacle{i}': ('Body', (0, 0, 0.9)) for i in range(4)},
    }

    def drift(t, lean, beat):
        def trail(phase):
            return Pose((lean + 9 * wave(t, phase=phase), 9 * wave(t, phase=phase + 0.25), 0),
                        scale=squash(1.5 * beat * wave(t, phase=-0.15)))

        return {
            'Body': Pose((lean, 3 * wave(t), 0), (0, 0, 0.08 + 0.08 * wave(t, phase=-0.15))),
            'Bell': Pose(scale=squash(beat * wave(t))),
            'Cord': Pose((lean, 15 * wave(t, phase=0.3), 0)),
            **{f'Tentacle{i}': trail(i / 4) for i in range(4)},
        }

    return Creature(
        (bell + fringe + features + finial).bind('Bell') + bulb + tentacles + cord.bind('Cord'), bones,
        {'Idle': (2.4, lambda t: {**drift(t, 0, 0.07), **blink(t)}), 'Walk': (0.9, lambda t: drift(t, 10, 0.17))})


def teapuff():
    """A china teapot, always just coming to the boil."""
    profile = [(0, 0.12), (0.33, 0.13), (0.5, 0.3), (0.555, 0.48), (0.53, 0.66), (0.44, 0.83), (0.3, 0.94)]
    body = lathe(profile, WHITE, 16).gradient(SKY, WHITE, WHITE).paint_faces(lambda c: RARE if c.z < 0.3 else None)
    face = Surface(body)
    features = face.eyes(0.19, 0.62, 0.095, RARE) + face.cheeks(0.33, 0.46, 0.09, PINK)
    features += face.lay(patch(oval(0.05, 0.06, 8), INK), z=0.44)
    lid = lathe([(0.3, 0.92), (0.36, 0.96), (0.22, 1.08), (0.04, 1.13)], RARE, 12).gradient(BLUE, RARE, SKY)
    lid += sphere(0.085, GOLD, 6, 4).move(z=1.19)
    spout = tube([(0.45, 0, 0.42), (0.68, 0, 0.5), (0.75, 0, 0.74), (0.85, 0, 0.88), (0.857, 0, 0.89)],
                 [0.16, 0.13, 0.09, 0.11, 0], WHITE, 8)
    spout = spout.gradient(SKY, WHITE, WHITE).paint_faces(lambda c: RARE if c.z > 0.76 else None)
    handle = tube([(-0.44, 0, 0.78), (-0.62, 0, 0.87), (-0.78, 0, 0.82), (-0.85, 0, 0.66), (-0.76, 0, 0.45),
                   (-0.48, 0, 0.33)], 0.06, GOLD, 5)
    steam = join(
        sphere(r, WHITE, 6, 4).move(x, 0, z) for r, x, z in ((0.09, 0.88, 1.05), (0.17, 0.8, 1.29), (0.12, 0.96, 1.25)))
    bones = {
        'Body': (None, (0, 0, 0.12)),
        'Eyes': ('Body', (0, -0.5, 0.62)),
        'Lid': ('Body', (0, 0, 0.95)),
        'Steam': ('Body', (0.85, 0, 0.88)),
        **paired('Foot', None, (0.22, 0, 0)),
    }

    def idle(t):
        swell, toot = pulse(t, 0.1, 0.6), pulse(t, 0.45, 0.9)
        return {
            'Body': Pose((0, 9 * toot, 0), scale=(1 + 0.1 * swell, 1 + 0.1 * swell, 1 + 0.06 * toot)),
            'Lid': Pose((0, 12 * (swell / 2 + toot) * wave(t, 10), 0), (0, 0, 0.16 * toot)),
            'Steam': Pose(scale=(1 - 0.9 * swell + 0.4 * toot,) * 3),
            **blink(t, 0.45),
        }

    def walk(t):
        return {
            **waddle(t, 10, 0.05),
            **steps(t, 0.16, 0.1),
            'Steam': Pose((-20, 0, 0), scale=(0.9 + 0.25 * wave(t, 2),) * 3),
            'Lid': Pose((0, 10 * wave(t, phase=-0.2), 0), (0, 0, 0.07 * wave(t, phase=-0.15)**2)),
        }

    return Creature(body + features + spout + handle + lid.bind('Lid') + steam.bind('Steam') + feet(0.22, GOLD), bones,
                    {'Idle': (2.6, idle), 'Walk': (0.6, walk)})


def boltbeak():
    """A tin bird with a lightning crest, driven by the key in its back."""
    profile = [(0, 0.36), (0.28, 0.42), (0.42, 0.6), (0.45, 0.8), (0.41, 1.02), (0.33, 1.18), (0.19, 1.29), (0, 1.32)]
    body = lathe(profile, TEAL, 16).gradient(darker(TEAL), TEAL, mix(TEAL, MINT, 0.5))
    body = body.paint_faces(lambda c: METAL_LIGHT if c.z < 0.8 and c.y < 0 and abs(c.x) < -c.y * 1.5 else None)
    face = Surface(body)
    features = face.eyes(0.17, 1.01, 0.11, AMBER, tall=1.1, whites=True)
    features += join(face.lay(patch(oval(0.025, 0.025, 4), METAL), x, 0.68) for x in (-0.2, 0, 0.2))
    features += cone(0.13, 0.34, ORANGE, 4).scale(1.1, 0.7, 1).turn(x=92).move(0, -0.38, 0.88).gradient(ORANGE, GOLD)
    features += cone(0.1, 0.24, darker(ORANGE, 0.15), 4).scale(1, 0.6, 1).turn(x=115).move(0, -0.38, 0.81)
    bolt = [(-0.05, 0), (0.17, 0.23), (0.06, 0.24), (0.17, 0.44), (-0.14, 0.17), (-0.02, 0.16)]
    crest = extrude(bolt, 0.08, YELLOW).gradient(GOLD, YELLOW).move(z=1.26)
    wing = paddle(GROUND, (0, 0, -0.48), 0.17, RED).scale(0.4, 1, 1).turn(15, -42).move(0.38, 0,
                                                                                        0.9).gradient(ORANGE, RED)
    tail = join(paddle((0, 0.3, 0.55), (x, 0.75, 0.62), 0.08, RED, 4) for x in (-0.13, 0.13))
    key = torus(0.16, 0.06, GOLD, 9, 4).turn(0, 90, 90).move(0.2, 0, 0.5).mirrored() + tube(
        [GROUND, (0, 0, 0.55), (0, 0, 0.58)], [0.045, 0.05, 0], AMBER, 4)
    key = key.turn(z=90).turn(x=-90).move(0, 0.25, 1.02)
    bones = {
        'Body': (None, (0, 0, 0.42)),
        'Eyes': ('Body', (0, -0.38, 1.0)),
        'Key': ('Body', (0, 0.3, 1.02)),
        **paired('Wing', 'Body', (0.38, 0, 0.9)),
        **paired('Foot', None, (0.17, 0, 0)),
    }

    def ticks(t, count):
        """Runs from 0 to 1 in jerks, as clockwork does."""
        return (int(t * count) + ease(t * count % 1 * 2.5)) / count

    def idle(t):
        peck = pulse(t, 0.5, 0.64) + pulse(t, 0.64, 0.78)
        return {
            'Body': Pose((32 * peck, 0, 22 * wave(ticks(t, 4)) * (1 - peck))),
            'Key': Pose((0, 360 * ticks(t, 8), 0)),
            **both('Wing', Pose((0, -40 * peck, 0))),
            **blink(t, 0.9),
        }

    def walk(t):
        return {
            **waddle(t, 5, 0.03, 8),
            **steps(t, 0.2, 0.2),
            'Key': Pose((0, 360 * t, 0)),
            **both('Wing', Pose((0, -25 + 28 * wave(t, 2), 0))),
        }

    shape = body + features + crest + wing.bind('WingL').mirrored() + tail + key.bind('Key')
    return Creature(shape + feet(0.17, ORANGE, 0.13, 0.45, METAL), bones, {'Idle': (2.67, idle), 'Walk': (0.53, walk)})
