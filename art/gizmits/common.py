"""The five Common gizmits."""

from math import atan2, sin

from kit.palette import (AMBER, BLUE, CORAL, CREAM, CRIMSON, CYAN, FOREST, GRASS, GRASS_DARK, GREEN, LIME, MAGENTA,
                         ORANGE, PINK, RED, SAND, SAND_DARK, SAND_LIGHT, WATER, WATER_LIGHT, WHITE, WOOD, WOOD_DARK,
                         WOOD_LIGHT, YELLOW, darker, lighter, mix)
from kit.rig import Pose, wave
from kit.shape import join
from kit.solids import box, dome, extrude, lathe, oval, plate, sphere, tube

from .anatomy import GROUND, Creature, Surface, arm, feet, flame, flower, leaf, paddle, paired, patch, ruffled, stroke
from .motion import blink, both, hop, pulse, squash, steps, swing_arms, waddle


def zestling():
    """An eager lemon in trainers, who waves at everyone."""
    half = [(0.475, 0.08), (0.44, 0.23), (0.37, 0.37), (0.26, 0.49), (0.13, 0.57), (0.09, 0.67), (0, 0.72)]
    profile = [(r, -z) for r, z in half[::-1]] + half
    body = lathe(profile, YELLOW, 16).turn(y=90).move(z=0.73).gradient(AMBER, YELLOW, lighter(YELLOW, 0.2))
    face = Surface(body)
    features = face.eyes(0.19, 0.83, 0.105, GREEN) + face.grin(0.66, 0.14, 0.17) + face.cheeks(0.33, 0.66, colour=CORAL)
    sprig = leaf(0.5, 0.15, GREEN).turn(y=52) + leaf(0.32, 0.11, GREEN).turn(y=-58)
    sprig = sprig.move(z=1.27) + tube([(0, 0, 1.15), (0, 0, 1.31), (0, 0, 1.33)], [0.035, 0.05, 0], WOOD_DARK, 5)
    arms = arm((0.36, -0.08, 0.52), (0.6, -0.16, 0.36), AMBER, WHITE).bind('ArmL').mirrored()
    bones = {
        'Body': (None, (0, 0, 0.3)),
        'Eyes': ('Body', (0, -0.45, 0.83)),
        'Sprig': ('Body', (0, 0, 1.18)),
        **paired('Arm', 'Body', (0.36, -0.08, 0.52)),
        **paired('Foot', None, (0.19, 0, 0)),
    }

    def idle(t):
        hello = min(1.0, 2 * pulse(t, 0.05, 0.7))
        waving = Pose((0, hello * (-65 + 25 * wave(t, 6)), -15 * hello), (0, -0.17 * hello, 0), (1 + 0.5 * hello,) * 3)
        return {
            'Body': Pose((0, -9 * hello, 0), scale=squash(0.04 * wave(t, 3))),
            'Sprig': Pose((0, 14 * wave(t, 3, -0.2), 0)),
            **both('Arm', waving, Pose((0, 8 * wave(t, 3), 0))),
            **blink(t),
        }

    def walk(t):
        return {**waddle(t, 9, 0.1), **steps(t), **swing_arms(t, 45), 'Sprig': Pose((-10, 22 * wave(t, phase=-0.2), 0))}

    return Creature(body + features + sprig.bind('Sprig') + arms + feet(0.19, GREEN, leg=0.34, leg_colour=AMBER), bones,
                    {'Idle': (2.4, idle), 'Walk': (0.53, walk)})


def puddlepip():
    """A wobbly drop that bounces in its own puddle."""
    path = [(0, 0, z) for z in (0.03, 0.07, 0.22, 0.42, 0.62, 0.8, 0.97)] + [(0.03, 0, 1.13), (0.11, 0, 1.28),
                                                                             (0.28, 0, 1.38)]
    body = tube(path, [0, 0.27, 0.45, 0.52, 0.48, 0.38, 0.25, 0.15, 0.08, 0], WATER,
                18).gradient(BLUE, WATER, CYAN, WATER_LIGHT)
    face = Surface(body)
    features = face.eyes(0.19, 0.57, 0.105, BLUE) + face.grin(0.42, 0.07, 0.1) + face.cheeks(0.33, 0.41, colour=PINK)
    features += face.lay(stroke([(-0.23, 0.8), (-0.17, 0.9), (-0.1, 1.0)], 0.06, WHITE), lift=0.02)
    body = body.bend('Body', 'Tip', 0.85, 1.3)
    arms = paddle((0.44, -0.05, 0.42), (0.72, -0.1, 0.56), 0.085, WATER, 8).bind('ArmL').mirrored()
    puddle = lathe([(0.68, 0), (0.62, 0.06), (0, 0.06)], WATER, 30).gradient(WATER, WATER_LIGHT)
    puddle = puddle.warp(lambda p: p * (1 + 0.1 * sin(5 * atan2(p.y, p.x))))
    drip = lathe([(0, -0.08), (0.08, -0.04), (0.07, 0.04), (0, 0.16)], CYAN, 8).gradient(WATER, WATER_LIGHT)
    drips = drip.turn(y=25).move(0.52, 0, 1.0) + drip.scale(0.8).turn(y=-25).move(-0.46, 0, 1.14)
    bones = {
        'Body': (None, GROUND),
        'Eyes': ('Body', (0, -0.46, 0.57)),
        'Tip': ('Body', (0, 0, 0.9)),
        'Drips': ('Body', (0, 0, 1)),
        'Puddle': (None, GROUND),
        **paired('Arm', 'Body', (0.44, -0.05, 0.42)),
    }

    def idle(t):
        ripple = 1 - 0.07 * wave(t, 2, -0.1)
        return {
            'Body': Pose(scale=squash(0.08 * wave(t, 2))),
            'Tip': Pose((0, 22 * wave(t), 0)),
            'Drips': Pose(move=(0, 0, 0.08 * wave(t, 2, -0.2))),
            'Puddle': Pose(scale=(ripple, ripple, 1)),
            **both('Arm', Pose((0, 22 * wave(t, 2, -0.15), 0))),
            **blink(t),
        }

    def walk(t):
        height, stretch = hop(t, 0.32)
        ripple = 1 - height - stretch
        return {
            'Body': Pose(move=(0, 0, height), scale=squash(1.4 * stretch)),
            'Tip': Pose((-12 + 25 * wave(t), 0, 0)),
            'Drips': Pose(move=(0, 0, 0.12 * wave(t, phase=0.3))),
            'Puddle': Pose(scale=(ripple, ripple, 1)),
            **both('Arm', Pose((0, 35 * wave(t), 0))),
        }

    return Creature(body + features + arms + puddle.bind('Puddle') + drips.bind('Drips'), bones,
                    {'Idle': (2.0, idle), 'Walk': (0.6, walk)})


def toastle():
    """A buttered slice that still pops up now and then."""
    half = [(0.36, 0), (0.45, 0.08), (0.43, 0.64), (0.54, 0.73), (0.57, 0.87), (0.49, 1.01), (0.28, 1.09)]
    outline = half + [(0, 1.07)] + [(-x, z) for x, z in half[::-1]]
    crust = extrude(outline, 0.32, WOOD, 0.05).gradient(darker(WOOD, 0.2), mix(WOOD, ORANGE, 0.4)).move(z=0.3)
    crumb = patch([(x * 0.82, 0.85 + (z - 0.55) * 0.83) for x, z in outline], lighter(SAND_LIGHT), 0.03).move(y=-0.168)
    crumb = crumb.tint(lambda p, old: mix(SAND, AMBER, 0.3) if p.y < -0.18 else old)
    face = Surface(crumb)
    features = face.eyes(0.18, 0.88, 0.095, WOOD) + face.grin(0.7, 0.17, 0.17) + face.cheeks(0.28, 0.73, 0.06, CORAL)
    features += face.lay(plate([(-0.05, -0.05), (0.05, -0.05), (0.05, 0), (-0.05, 0)], WHITE), z=0.7, lift=0.04)
    features += face.lay(stroke([(-0.07, 0), (0, 0.03), (0.07, 0.01)], 0.04, WOOD_DARK), 0.19, 1.06).mirrored()
    butter = box((0.34, 0.28, 0.15), YELLOW, 0.035).gradient(YELLOW, lighter(YELLOW, 0.5)).turn(0, 8,
                                                                                                15).move(0.16, 0, 1.46)
    melt = sphere((0.27, 0.2, 0.05), YELLOW, 10, 3).move(0.16, 0, 1.38)
    melt += join(paddle((x, -0.14, 1.39), (x, -0.2, z), 0.065, YELLOW) for x, z in ((0.1, 1.25), (0.22, 1.18)))
    arms = arm((0.42, 0, 0.76), (0.66, -0.05, 0.56), WOOD_DARK, WHITE).bind('ArmL').mirrored()
    bones = {
        'Body': (None, (0, 0, 0.3)),
        'Eyes': ('Body', (0, -0.2, 0.88)),
        'Butter': ('Body', (0.16, 0, 1.39)),
        **paired('Arm', 'Body', (0.42, 0, 0.76)),
        **paired('Foot', None, (0.2, 0, 0)),
    }

    def idle(t):
        crouch, pop = pulse(t, 0.1, 0.45) + 0.5 * pulse(t, 0.6, 0.75), pulse(t, 0.36, 0.66)
        return {
            'Body': Pose(move=(0, 0, 0.35 * pop - 0.12 * crouch), scale=squash(0.1 * pop - 0.1 * crouch)),
            'Butter': Pose(move=(0, 0, 0.22 * pulse(t, 0.44, 0.74))),
            **both('Arm', Pose((0, -95 * pop, 0))),
            **both('Foot', Pose((25 * pop, 0, 0), (0, 0, 0.3 * pop))),
            **blink(t, 0.9),
        }

    def walk(t):
        return {
            'Body': Pose((-4, 3 * wave(t), 16 * wave(t, phase=0.25)), (0, 0, 0.07 * abs(wave(t)))),
            'Butter': Pose(move=(0, 0, 0.06 * wave(t, phase=-0.1)**2)),
            **steps(t, 0.24, 0.18),
            **swing_arms(t, 55),
        }

    shape = crust + crumb + crumb.turn(z=180) + features + melt + butter.bind('Butter') + arms
    return Creature(shape + feet(0.2, RED, leg=0.34, leg_colour=WOOD_DARK), bones,
                    {'Idle': (2.4, idle), 'Walk': (0.67, walk)})


def mossbun():
    """A bun that sat still until moss grew on it, with one ear that will not stay up."""
    profile = [(0, 0.04), (0.4, 0.07), (0.56, 0.24), (0.57, 0.45), (0.48, 0.68), (0.36, 0.8)]
    body = lathe(profile, CREAM, 18).gradient(WOOD_LIGHT, SAND_LIGHT, CREAM)
    moss = lathe([(0.47, 0.66), (0.55, 0.7), (0.42, 0.86), (0.22, 0.95), (0, 0.97)], GRASS, 18)
    moss = ruffled(moss, 18, lambda p: p.z < 0.75, out=0.06, up=-0.07).gradient(GRASS_DARK, GRASS, LIME)
    moss = moss.warp(lambda p: (p.x, p.y, p.z - 0.12 * p.y))
    tuft = dome((0.13, 0.13, 0.09), LIME, 6, 2).turn(x=90)
    moss += join(
        Surface(moss).stick(tuft, near, -0.02) for near in ((0.4, -0.3, 0.95), (-0.5, 0.2, 0.85), (0.2, 0.5, 0.85)))
    face = Surface(body)
    features = face.eyes(0.22, 0.48, 0.095, FOREST, tall=1.15) + face.cheeks(0.38, 0.34)
    features += face.smile(0.36, 0.055, 0.05, x=0.055).mirrored()
    features += face.lay(patch([(0, -0.04), (0.05, 0.02), (-0.05, 0.02)], MAGENTA), z=0.41, lift=0.025)
    features += face.lay(plate([(-0.04, -0.09), (0.04, -0.09), (0.045, 0), (-0.045, 0)], WHITE), z=0.32, lift=0.03)

    def ear(path):
        outer = tube(path, [0.07, 0.14, 0.15, 0.1, 0], GRASS, 6).scale(1, 0.55, 1).gradient(GRASS_DARK, GRASS, LIME)
        return outer + tube(path[:4], [0, 0.08, 0.085, 0], PINK, 4).scale(1, 0.4, 1).move(y=-0.065)

    ears = ear([(0.17, 0, 0.88), (0.24, 0, 1.15), (0.36, 0, 1.35), (0.56, 0, 1.36), (0.68, 0, 1.24)]).bind('EarL')
    ears += ear([(-0.17, 0, 0.88), (-0.23, 0, 1.15), (-0.27, 0, 1.4), (-0.29, 0, 1.58), (-0.29, 0, 1.66)]).bind('EarR')
    trimmings = flower(0.17, WHITE).turn(-35, 0, -20).move(-0.27, -0.39, 0.92) + sphere(0.16, WHITE, 6, 4).move(
        0, 0.6, 0.28).bind('Tail')
    bones = {
        'Body': (None, GROUND),
        'Eyes': ('Body', (0, -0.52, 0.48)),
        'Tail': ('Body', (0, 0.45, 0.28)),
        **paired('Ear', 'Body', (0.17, 0, 0.9)),
        **paired('Foot', 'Body', (0.27, -0.2, 0)),
    }

    def idle(t):
        twitch = pulse(t, 0.15, 0.5) * wave(t, 8)
        return {
            'Body': Pose((0, 0, 10 * wave(t)), scale=squash(0.035 * wave(t, 2))),
            'Tail': Pose((0, 0, 25 * wave(t, 5))),
            **both('Ear', Pose((0, 8 * wave(t, 2, -0.2), 0)), Pose((0, 16 * twitch, 0))),
            **blink(t),
        }

    def walk(t):
        height, stretch = hop(t, 0.34)
        return {
            'Body': Pose((30 * height * wave(t, phase=0.35), 0, 0), (0, 0, height), squash(stretch)),
            **both('Ear', Pose((-10 + 28 * wave(t, phase=0.15), 0, 0))),
            **both('Foot', Pose((-70 * height, 0, 0))),
        }

    return Creature(body + moss + features + ears + trimmings + feet(0.27, CREAM, 0.14).move(y=-0.33), bones,
                    {'Idle': (2.4, idle), 'Walk': (0.53, walk)})


def capwick():
    """A drowsy toadstool that carries its own night light."""
    stalk = lathe([(0, 0.1), (0.28, 0.12), (0.39, 0.3), (0.38, 0.55), (0.28, 0.92)], CREAM,
                  16).gradient(SAND_DARK, CREAM, CREAM)
    face = Surface(stalk)
    features = face.eyes(0.155, 0.55, 0.095, ORANGE) + face.smile(0.39, 0.07, 0.06) + face.cheeks(0.25, 0.39, 0.06)
    cap = lathe([(0.62, -0.03), (0.7, 0.06), (0.63, 0.22), (0.42, 0.37), (0, 0.45)], RED,
                18).gradient(CRIMSON, RED, CORAL)
    top = Surface(cap)
    spots = [(0.12, 0, 0.5, 0.33), (0.085, 51, 0.7, 0.17), (0.11, 103, 0.5, 0.33), (0.09, 154, 0.7, 0.17),
             (0.12, 206, 0.5, 0.33), (0.09, 257, 0.7, 0.17), (0.1, 309, 0.5, 0.33)]
    cap += join(
        top.stick(patch(oval(size, size * 0.85, 8), WHITE), (0.06, -radius, z), 0.022).turn(z=angle)
        for size, angle, radius, z in spots)
    cap += lathe([(0.2, 0.04), (0.62, -0.03)], SAND, 18)
    wax = ruffled(lathe([(0.19, 0.4), (0.11, 0.46), (0.11, 0.62), (0, 0.61)], CREAM, 8),
                  8,
                  lambda p: p.z < 0.42,
                  out=0.35,
                  up=-0.02)
    hat = ((cap + wax).bind('Cap') + flame(0.12, 0.28, 8).move(z=0.62).bind('Flame')).turn(x=-14).move(z=0.82)
    arms = paddle((0.33, 0, 0.48), (0.56, -0.08, 0.32), 0.07, CREAM, 5).bind('ArmL').mirrored()
    bones = {
        'Body': (None, (0, 0, 0.1)),
        'Eyes': ('Body', (0, -0.36, 0.55)),
        'Cap': ('Body', (0, 0, 0.82)),
        'Flame': ('Cap', (0, 0.15, 1.42)),
        **paired('Arm', 'Body', (0.33, 0, 0.48)),
        **paired('Foot', None, (0.18, 0, 0)),
    }

    def flicker(t, cycles):
        return {'Flame': Pose((0, 14 * wave(t, cycles), 0), scale=squash(0.2 * wave(t, cycles + 1)))}

    def idle(t):
        doze = pulse(t, 0.1, 0.8)
        return {
            'Body': Pose((-4 * doze, 4 * wave(t), 0), scale=squash(0.08 * pulse(t, 0.7, 0.9) - 0.05 * doze)),
            'Cap': Pose((-4 * doze, 5 * wave(t, phase=-0.15), 0)),
            'Eyes': Pose(scale=(1, 1, 1 - 0.8 * doze**2)),
            **both('Arm', Pose((0, -50 * pulse(t, 0.7, 0.95), 0))),
            **flicker(t, 6),
        }

    def walk(t):
        return {
            **waddle(t, 8, 0.04, 0),
            **steps(t, 0.15, 0.1),
            **swing_arms(t),
            **flicker(t, 2),
            'Cap': Pose((0, 9 * wave(t, phase=-0.25), 0)),
        }

    return Creature(stalk + features + hat + arms + feet(0.18, WOOD), bones,
                    {'Idle': (3.0, idle), 'Walk': (0.53, walk)})
