"""The three Epic gizmits."""

from math import cos, pi, sin

from kit.palette import (AMBER, BLUE, CORAL, CREAM, CRIMSON, CYAN, EPIC, GOLD, INK, LILAC, NAVY, ORANGE, PINK, PLUM,
                         PURPLE, RED, WHITE, YELLOW, lighter, mix)
from kit.rig import Pose, wave
from kit.shape import join, polygons
from kit.solids import dome, extrude, lathe, oval, sphere, star, tube

from .anatomy import GROUND, Creature, Surface, arc, feet, flame, leaf, paddle, paired, patch, ruffled
from .motion import blink, both, hop, pulse, squash, steps, waddle


def moonwhal():
    """A whale of night sky that swims through the air with a small moon of its own."""
    spine = [(-0.72, 0.82), (-0.68, 0.82), (-0.56, 0.82), (-0.37, 0.82), (-0.1, 0.82), (0.25, 0.8), (0.58, 0.82),
             (0.82, 1.0), (0.92, 1.25)]
    body = tube([(0, y, z) for y, z in spine], [0, 0.22, 0.42, 0.55, 0.6, 0.53, 0.36, 0.2, 0.09], NAVY,
                16).scale(1.1, 1, 1)
    body = body.gradient(EPIC, PURPLE, mix(NAVY, BLUE, 0.35))
    body = body.paint_faces(lambda c: lighter(LILAC, 0.6) if c.z < 0.82 - abs(c.x) * 0.37 else None)
    body = body.warp(lambda p: (p.x, p.y, p.z - 0.14 * max(0, 1 - (p.x**2 + (p.z - 0.82)**2) / 0.3)))
    face = Surface(body)
    features = face.eyes(0.27, 0.9, 0.115, CYAN, tall=1.15, whites=True) + face.grin(0.71, 0.14, 0.15) + face.cheeks(
        0.43, 0.72, colour=PINK)
    stars = join(
        face.stick(patch(star(size, size * 0.45, 4), YELLOW), near, 0.028)
        for size, near in ((0.13, (0.5, -0.3, 1.3)), (0.13, (0.7, 0.08, 0.95)), (0.11, (0.25, 0.15, 1.5)),
                           (0.08, (0.4, 0.5, 1.05)))).mirrored()
    horn = lathe([(0.12, 0), (0.1, 0.16), (0.075, 0.32), (0.045, 0.48), (0, 0.7)], GOLD, 6)
    horn = horn.paint_faces(lambda c: CREAM if int(c.z / 0.16) % 2 else None).turn(x=22).move(0, -0.38, 1.27)
    flukes = paddle(GROUND, (0.5, 0, 0.28), 0.17,
                    BLUE).scale(1, 0.4, 1).gradient(BLUE, CYAN).mirrored().turn(x=-15).move(0, 0.92, 1.2)
    fin = paddle(GROUND, (0.48, 0.1, 0), 0.17,
                 BLUE).scale(1, 1, 0.4).gradient(PURPLE, CYAN, axis=0).turn(y=28).move(0.55, -0.15, 0.62)
    crescent = [(0.2 * cos(pi * i / 8), 0.2 * sin(pi * i / 8)) for i in range(2, 15)]
    crescent += [(0.02, -0.12), (-0.06, -0.05), (-0.06, 0.05), (0.02, 0.12)]
    moon = extrude(crescent, 0.08, YELLOW).gradient(GOLD, lighter(YELLOW)).turn(y=-20).move(0.62, -0.35, 1.65)
    bones = {
        'Body': (None, (0, 0, 0.82)),
        'Eyes': ('Body', (0, -0.62, 0.9)),
        'Tail': ('Body', (0, 0.4, 0.8)),
        'Flukes': ('Tail', (0, 0.92, 1.2)),
        'Moon': (None, (0.62, -0.35, 1.65)),
        **paired('Fin', 'Body', (0.55, -0.15, 0.62)),
    }

    def swim(t, effort):
        return {
            'Body': Pose((6 * effort * wave(t, phase=0.25), 3 * wave(t), 0), (0, 0, 0.09 * wave(t))),
            'Tail': Pose((14 * effort * wave(t, phase=-0.1), 0, 0)),
            'Flukes': Pose((22 * effort * wave(t, phase=-0.3), 0, 0)),
            'Moon': Pose((0, 15 * wave(t), 0), (0, 0, 0.07 * wave(t, phase=-0.2))),
            **both('Fin', Pose((0, 20 * effort * wave(t, phase=0.1), 0))),
        }

    shape = (body + stars).bend('Body', 'Tail', 0.3, 0.9, axis=1) + features + horn + flukes.bind('Flukes')
    return Creature(shape + fin.bind('FinL').mirrored() + moon.bind('Moon'), bones,
                    {'Idle': (3.0, lambda t: {**swim(t, 0.8), **blink(t)}), 'Walk': (1.0, lambda t: swim(t, 1.6))})


def emberoo():
    """A flame-tailed hopper who shadow-boxes."""
    body = lathe([(0, 0.16), (0.3, 0.24), (0.38, 0.48), (0.29, 0.78), (0.16, 1.02)], RED,
                 12).gradient(PLUM, CRIMSON, RED)
    body += Surface(body).lay(patch(arc(0.2, 0.24, 6), GOLD, 0.07).gradient(AMBER, YELLOW), z=0.58, lift=0.03)
    head = sphere((0.4, 0.35, 0.33), RED, 14, 7).gradient(RED, CORAL).move(0, -0.05, 1.22)
    muzzle = dome((0.19, 0.12, 0.2), CREAM, 8, 2).turn(x=90).move(0, -0.3, 1.1)
    features = Surface(head).eyes(0.17, 1.29, 0.095, GOLD, whites=True) + Surface(muzzle).smile(1.09, 0.09, 0.04)
    features += dome((0.06, 0.04, 0.05), INK, 5, 1).turn(x=70).move(0, -0.48, 1.16)
    ear = leaf(0.55, 0.14, ORANGE).gradient(CORAL, RED, PLUM) + patch(oval(0.06, 0.15, 4), GOLD).move(0, -0.05, 0.24)
    ears = ear.turn(y=24).move(0.18, 0, 1.44).bind('Ears').mirrored()
    arms = tube([(0.2, -0.05, 0.85), (0.36, -0.22, 0.74)], 0.06, RED, 4) + sphere(0.16, EPIC, 8, 4).gradient(
        EPIC, LILAC).move(0.38, -0.32, 0.78)
    tail = tube([(0, 0.25, 0.36), (-0.2, 0.55, 0.24), (-0.56, 0.6, 0.36), (-0.7, 0.6, 0.7)], [0.17, 0.13, 0.09, 0.07],
                RED, 5)
    fire = flame(0.25, 0.85) + flame(0.12, 0.48, 4).turn(y=35).move(0.08, 0, 0.08) + flame(0.12, 0.5, 4).turn(
        0, 32, 180).move(-0.08, 0, 0.1)
    legs = feet(0.29, CRIMSON, 0.15).scale(1, 1.6, 1).move(y=-0.08) + sphere(
        (0.16, 0.24, 0.23), RED, 6, 3).move(0.3, 0, 0.28).gradient(CRIMSON, RED).mirrored()
    legs = legs.weigh(lambda p: {'Feet' if p.z < 0.16 else 'Body': 1.0})
    bones = {
        'Body': (None, GROUND),
        'Eyes': ('Body', (0, -0.36, 1.29)),
        'Ears': ('Body', (0, 0, 1.44)),
        'Feet': ('Body', (0, 0, 0.1)),
        'Tail': ('Body', (0, 0.25, 0.36)),
        'Fire': ('Tail', (-0.7, 0.6, 0.62)),
        **paired('Arm', 'Body', (0.2, -0.05, 0.85)),
    }

    def burn(t, cycles):
        return {
            'Fire': Pose((0, 8 * wave(t, cycles), 30 * wave(t, cycles - 1)), scale=squash(0.16 * wave(t, cycles + 1))),
        }

    def jab(amount):
        return Pose((-30 * amount, 0, -25 * amount), (0, -0.1 * amount, 0), (1 + 0.3 * amount,) * 3)

    def idle(t):
        height, stretch = hop(4 * t % 1, 0.06, 0.5)
        left, right = pulse(t, 0.25, 0.4) + pulse(t, 0.38, 0.53), pulse(t, 0.52, 0.72)
        return {
            'Body': Pose((0, 0, 16 * (right - left)), (0, 0, height), squash(0.3 * stretch)),
            'Ears': Pose((8 * wave(t, 4), 0, 0)),
            'Tail': Pose((0, 0, 12 * wave(t))),
            **both('Arm', jab(left), jab(right)),
            **burn(t, 6),
            **blink(t, 0.88),
        }

    def walk(t):
        height, stretch = hop(t, 0.45)
        return {
            'Body': Pose((30 * height, 0, 0), (0, 0, height), squash(stretch)),
            'Feet': Pose((70 * height, 0, 0)),
            'Ears': Pose((-12 + 22 * wave(t, phase=0.15), 0, 0)),
            'Tail': Pose((8 + 14 * wave(t, phase=0.3), 0, 0)),
            **both('Arm', Pose((20 * wave(t), 0, 0))),
            **burn(t, 2),
        }

    shape = body + head + muzzle + features + ears + arms.bind('ArmL').mirrored() + legs
    return Creature(shape + tail.gradient(CRIMSON, RED, ORANGE).bind('Tail') + fire.move(-0.7, 0.6, 0.6).bind('Fire'),
                    bones, {'Idle': (2.4, idle), 'Walk': (0.67, walk)})


def regalump():
    """A round little king, mostly moustache."""
    body = sphere((0.66, 0.6, 0.66), EPIC, 14, 8).gradient(PURPLE, EPIC, LILAC).move(z=0.76)
    face = Surface(body)
    features = face.eyes(0.21, 1.0, 0.105, GOLD, tall=1.15, whites=True) + face.grin(0.66, 0.1, 0.13)
    features += dome((0.09, 0.075, 0.12), PINK, 6, 2).turn(x=90).move(0, -0.59, 0.84)
    whisker = tube([(0, -0.62, 0.78), (0.17, -0.61, 0.72), (0.35, -0.55, 0.72), (0.5, -0.5, 0.87)],
                   [0.03, 0.095, 0.065, 0], WHITE, 5)
    crown = ruffled(lathe([(0.28, 0), (0.29, 0.1), (0.35, 0.22)], GOLD, 10), 10, lambda p: p.z > 0.2, out=0.2, up=0.24)
    crown = crown.gradient(AMBER, GOLD, YELLOW).flat().two_sided() + dome(
        (0.28, 0.28, 0.26), CRIMSON, 5, 2).move(z=0.05)
    crown += patch(oval(0.06, 0.085, 4), CYAN, 0.05).move(0, -0.325, 0.17).flat().around(5)
    angles = [pi * (0.02 + 0.96 * i / 8) for i in range(9)]
    rows = [[(r * cos(a), r * sin(a) * 0.95, z) for a in angles]
            for r, z in ((0.86, 0.08), (0.82, 0.22), (0.73, 0.75), (0.6, 1.08))]
    cape = polygons(sum(rows, []), [(i, i + 1, i + 10, i + 9) for i in range(27) if i % 9 < 8],
                    RED).gradient(CRIMSON, RED)
    cape = cape.paint_faces(lambda c: GOLD if c.z < 0.22 else None).two_sided().bend('Body', 'Cape', 1.0, 0.1)
    collar = tube([(0.56, -0.25, 0.92), *rows[-1][::2], (-0.56, -0.25, 0.92)], [0, 0.12, 0.13, 0.13, 0.13, 0.12, 0],
                  WHITE, 5)
    sceptre = tube([(0.76, -0.42, 0.35), (0.88, -0.46, 1.2)], 0.03, GOLD, 4) + sphere(
        (0.12, 0.12, 0.16), CYAN, 4, 2).flat().move(0.89, -0.465, 1.3)
    hand = paddle((0.52, -0.2, 0.62), (0.86, -0.48, 0.66), 0.1, EPIC, 5)
    arms = (hand + sceptre).scale(-1, 1, 1).bind('ArmR') + hand.bind('ArmL')
    bones = {
        'Body': (None, (0, 0, 0.1)),
        'Eyes': ('Body', (0, -0.52, 1.0)),
        'Crown': ('Body', (0, 0, 1.35)),
        'Cape': ('Body', (0, 0.3, 1.05)),
        **paired('Arm', 'Body', (0.52, -0.2, 0.62)),
        **paired('Foot', None, (0.27, 0, 0)),
    }

    def idle(t):
        decree = min(1.0, 1.6 * pulse(t, 0.15, 0.75))
        return {
            'Body': Pose((-6 * decree, 0, 10 * wave(t)), scale=squash(0.02 * wave(t, 2) + 0.025 * decree * wave(t, 9))),
            'Crown': Pose((0, 5 * wave(t, 2), 0), (0, 0, 0.06 * decree * wave(t, 4)**2)),
            'Cape': Pose((6 * decree, 0, 4 * wave(t, 2))),
            **both('Arm', Pose((0, 25 * decree, 0)), Pose((0, 0, 0), (0, 0, 0.2 * decree))),
            **blink(t, 0.88),
        }

    def walk(t):
        return {
            **waddle(t, 6, 0.06, -3),
            **steps(t, 0.22, 0.13),
            'Cape': Pose((14 + 5 * wave(t, 2), 0, 6 * wave(t))),
            'Crown': Pose((0, 9 * wave(t, phase=-0.2), 0), (0, 0, 0.04 * wave(t, phase=-0.1)**2)),
            **both('Arm', Pose((0, 0, 25 * wave(t))), Pose((18 * wave(t, 2), 0, 0))),
        }

    shape = body + features + whisker.mirrored() + crown.turn(y=7).move(0.03, 0,
                                                                        1.32).bind('Crown') + cape + collar + arms
    return Creature(shape + feet(0.27, GOLD, 0.17).move(y=-0.08), bones, {'Idle': (3.0, idle), 'Walk': (0.8, walk)})
