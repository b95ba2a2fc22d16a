"""Hand items. The grip is the origin, the tip is up and the striking side faces the front."""

from math import cos, sin, tau

from mathutils import Vector

from body import banded, stamp
from clips import ROD_WAIT
from kit.palette import (BLUE, CREAM, CRIMSON, CYAN, FOREST, GOLD, GREEN, INK, LILAC, LIME, MAGENTA, METAL, METAL_DARK,
                         METAL_LIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW,
                         darker, mix)
from kit.shape import join, polygons
from kit.solids import cone, extrude, oval, sphere, star, torus, tube
from skeleton import socket_matrix

ROD_TIP = Vector((0, -0.22, 1.9))
BOBBER_PLACE = Vector((-0.7, -5, -1))


def handle(grip, shaft, length, radius=0.04):
    return banded([(0, -0.22, grip), (0.07, -0.19, grip), (0.05, -0.13, grip), (0.055, 0.18, shaft),
                   (radius, 0.2, shaft),
                   (radius, length, shaft)], 7)


def bat():
    return banded([(0, -0.22, RED), (0.085, -0.19, RED), (0.08, -0.15, BLUE), (0.048, -0.13, BLUE), (0.052, 0.22, WOOD),
                   (0.07, 0.42, WOOD_LIGHT), (0.112, 0.66, RED), (0.122, 0.74, WHITE), (0.128, 0.8, RED),
                   (0.135, 0.88, WOOD_LIGHT),
                   (0.14, 1.06, WOOD_LIGHT), (0.1, 1.16, WOOD_LIGHT), (0, 1.19, WOOD_LIGHT)], 12)


def slap_hand():
    def finger(x, z, angle, length):
        return banded([(0.07, 0, YELLOW), (0.078, length - 0.07, YELLOW), (0.055, length - 0.02, YELLOW),
                       (0, length, YELLOW)], 7).turn(y=angle).move(x, 0, z)
    glove = sphere((0.26, 0.11, 0.25), YELLOW, 10, 6).move(z=0.84) + join(
        finger(*shape) for shape in ((-0.15, 0.92, -19, 0.33), (-0.05, 0.96, -6, 0.38), (0.06, 0.96, 7, 0.36),
                                   (0.16, 0.9, 23, 0.3), (-0.15, 0.76, -65, 0.3)))
    cuff = banded([(0, 0.52, RED), (0.17, 0.53, RED), (0.19, 0.59, RED), (0.15, 0.66, RED), (0, 0.67, RED)],
                  10).scale(1, 0.7, 1)
    badges = join(stamp(glove, star(0.12, 0.06), RED, 0, 0.84, behind=behind) for behind in (False, True))
    return join([handle(BLUE, WHITE, 0.55), glove.gradient(GOLD, YELLOW), cuff, badges])


def frying_pan():
    pan = banded([(0, -0.06, CRIMSON), (0.2, -0.06, RED), (0.33, -0.055, RED), (0.41, 0.06, METAL_LIGHT),
                  (0.38, 0.07, METAL_DARK),
                  (0.31, -0.02, darker(METAL_DARK)), (0, -0.02, INK)], 22).turn(x=90)
    white = [Vector(point) * (1 + 0.09 * sin(i * tau / 6)) for i, point in enumerate(oval(0.23, 0.21, 30))]
    egg = stamp(pan, white, WHITE, layer=1) + sphere((0.09, 0.06, 0.09), GOLD, 10, 4).move(0.02, -0.005, 0.02)
    return handle(WOOD_DARK, METAL, 0.42) + (pan + egg).move(z=0.78)


def squeaky_hammer():
    half = [(0.2, 0.13, RED), (0.26, 0.18, CRIMSON), (0.2, 0.23, RED), (0.26, 0.28, CRIMSON), (0.2, 0.33, YELLOW),
            (0.26, 0.37, YELLOW),
            (0.23, 0.44, YELLOW), (0, 0.46, YELLOW)]
    head = banded([(0.22, 0, YELLOW)] + half, 12).turn(y=90).mirrored()
    head += join(stamp(head, star(0.11, 0.055), BLUE, layer=1, behind=behind) for behind in (False, True))
    return handle(BLUE, YELLOW, 0.7, 0.05) + head.turn(z=90).move(z=0.88)


def giant_lollipop():
    flavours = (MAGENTA, WHITE, YELLOW, WHITE, CYAN, WHITE)
    sides, section = 18, [(0, -0.1), (0.1, -0.098), (0.2, -0.09), (0.29, -0.08), (0.37, -0.055), (0.41, 0)]
    swirl = []
    for arm in range(sides):
        points = [(r * cos(tau * (arm + edge) / sides + r * 4.5), y, r * sin(tau * (arm + edge) / sides + r * 4.5))
                  for r, y in section for edge in (0, 1)]
        faces = [(0, 2, 3)] + [(i, i + 2, i + 3, i + 1) for i in range(2, len(points) - 2, 2)]
        swirl.append(polygons(points, faces, flavours[arm // 3 * 2 % 6 if arm % 3 else 1]))
    candy = join(swirl)
    bow = cone(0.09, 0.2, PURPLE, 6, caps=True).move(z=-0.2).turn(y=-90).scale(1, 0.6, 1).mirrored() + sphere(0.06, LILAC, 6, 4)
    return handle(PINK, WHITE, 0.55) + (candy + candy.scale(1, -1, 1)).move(z=0.92) + bow.move(z=0.43)


def frozen_fish():
    body = banded([(0.05, -0.08, SKY), (0.07, 0.15, SKY), (0.19, 0.42, SKY), (0.26, 0.68, SKY), (0.25, 0.86, SKY),
                   (0.18, 1.05, SKY),
                   (0.08, 1.16, SKY), (0, 1.17, SKY)], 10).scale(1, 0.55, 1).gradient(BLUE, SKY, WHITE, axis=0)
    fins = join([extrude([(0, 0), (-0.24, -0.3), (0, -0.2), (0.24, -0.3)], 0.05, BLUE),
                 extrude([(-0.22, 0.85), (-0.4, 0.6), (-0.36, 0.42), (-0.15, 0.4)], 0.04, BLUE),
                 extrude([(0.15, 0.4), (0.32, 0.36), (0.22, 0.6)], 0.04, BLUE),
                 torus(0.06, 0.03, PINK, 7, 4).move(z=1.16)])
    side = join([stamp(body, oval(0.075, 0.075), WHITE, -0.03, 0.94),
                 stamp(body, oval(0.04, 0.04, 8), INK, -0.03, 0.94, 1),
                 stamp(body, [(0.04, 0.12), (-0.06, -0.06), (0.03, -0.1), (0.11, -0.05)], BLUE, 0, 0.66, 1)])
    ice = join(cone(0.07, length, WHITE, 4).gradient(CYAN, WHITE).flat().aim(way).move(*at) for at, way, length in (
        ((0.2, 0, 0.8), (1, 0, -0.3), 0.22), ((0.2, 0, 0.7), (1, 0, -0.7), 0.2), ((-0.05, -0.05, 0.45), (-0.3, -1, -0.6), 0.18),
        ((-0.05, 0.05, 0.45), (-0.3, 1, -0.6), 0.18), ((-0.17, 0, 0.95), (-1, 0, 0.2), 0.17)))
    return join([body, fins, side, side.scale(1, -1, 1), ice])


def star_wand():
    outline = star(0.42, 0.21)
    front = polygons([(0, -0.14, 0)] + [(x, 0, z) for x, z in outline],
                     [(0, i + 1, (i + 1) % 10 + 1) for i in range(10)], GOLD, smooth=False)
    front = front.tint(lambda point, old: mix(YELLOW, GOLD, point.xz.length / 0.4)) + sphere((0.09, 0.06, 0.09),
                                                                                             MAGENTA, 6,
                                                                                             4).flat().move(y=-0.11)
    ribbons = join(tube([(0, 0, 0.66), (0.14 * way, 0, 0.6), (0.17 * way, 0, 0.46), (0.28 * way, 0, 0.36)],
                        [0.025, 0.04, 0.035, 0], colour, 4)
                   for way, colour in ((1, PINK), (-1, CYAN)))
    return join([handle(PURPLE, LILAC, 0.8), (front + front.scale(1, -1, 1)).move(z=0.96), ribbons,
                 sphere(0.075, GOLD, 7, 4).move(z=0.66)])


def _along_rod(t):
    return Vector((0, ROD_TIP.y * t ** 3, ROD_TIP.z * t))


def _pole(colour, wobble=0.0):
    path = [_along_rod(i / 7) + Vector((0, wobble * (-1) ** i * (0 < i < 7), 0)) for i in range(8)]
    return tube(path, [0.036] + [0.052 - 0.004 * i for i in range(7)], colour) + sphere(0.045, colour, 6,
                                                                                        3).move(*ROD_TIP)


def _bands(colour, places):
    return join(sphere((0.082 - 0.03 * t, 0.082 - 0.03 * t, 0.045), colour, 6, 3).move(*_along_rod(t)) for t in places)


def _leaf(t, way, colour):
    return extrude([(0, 0), (0.08, 0.13), (0.06, 0.25), (0, 0.36), (-0.07, 0.2)], 0.02,
                   colour).turn(z=90).turn(x=way).move(*_along_rod(t))


def _reel(colour, trim):
    side = banded([(0.1, 0, WHITE), (0.16, 0.045, colour), (0.115, 0.09, trim), (0.06, 0.07, WHITE), (0, 0.11, WHITE)],
                  9).turn(y=90)
    crank = tube([(0.09, 0, 0), (0.14, -0.09, 0.05)], 0.02, trim, 4) + sphere(0.05, trim, 5, 3).move(0.16, -0.09, 0.05)
    return (side.mirrored() + crank).move(0, -0.17, 0.3)


def twig_rod():
    fork = tube([_along_rod(0.43), (0, 0.17, 1.0), (0, 0.2, 1.16)], [0.04, 0.03, 0], WOOD, 5)
    return join([handle(WOOD_DARK, WOOD, 0.22), _pole(WOOD, 0.035), fork, _leaf(0.7, 50, GREEN), _leaf(0.3, 55, LIME),
                 _leaf(0.82, -45, GREEN), _bands(CREAM, (0.12, 0.15, 0.18))])


def bamboo_rod():
    return join([handle(SAND, LIME, 0.22), _pole(LIME), _bands(FOREST, (0.28, 0.46, 0.64, 0.82)),
                 _leaf(0.64, -45, GREEN),
                 _leaf(0.46, -50, GREEN), _reel(WOOD_LIGHT, WOOD_DARK)])


def steel_rod():
    guides = join(torus(0.06, 0.018, METAL_DARK, 6, 3).turn(y=90).move(*_along_rod(t)).move(y=-0.1)
                  for t in (0.45, 0.65, 0.85))
    return join([handle(INK, BLUE, 0.22), _pole(METAL_LIGHT), _bands(BLUE, (0.45, 0.65, 0.85)), guides,
                 _reel(BLUE, METAL)])


def golden_rod():
    crest = extrude(star(0.19, 0.095), 0.07, YELLOW).turn(z=90).move(*ROD_TIP)
    wings = _leaf(0.26, -40, WHITE) + _leaf(0.22, -65, WHITE)
    return join([handle(PURPLE, GOLD, 0.22), _pole(GOLD), _bands(MAGENTA, (0.45, 0.62, 0.79)), crest, wings,
                 _reel(GOLD, ORANGE)])


def bobber():
    return banded([(0, -0.13, WHITE), (0.1, -0.09, WHITE), (0.14, 0, RED), (0.1, 0.09, RED), (0.025, 0.13, YELLOW),
                   (0, 0.3, YELLOW)], 7)


def cast_line():
    """The slack line and its end, both about the rod's tip, laid out for the pose of waiting."""
    held = socket_matrix(ROD_WAIT)
    tip = held @ ROD_TIP
    path = [tip.lerp(BOBBER_PLACE, i / 6) - Vector((0, 0, 1.6 * i / 6 * (1 - i / 6))) for i in range(7)]
    line = tube(path, 0.016, WHITE, 3) + bobber().move(*BOBBER_PLACE)
    return line.transform(held.inverted()).move(*-ROD_TIP), held.inverted() @ BOBBER_PLACE - ROD_TIP


# file name: (root node, shape)
WEAPONS = {
    'bat': ('Bat', bat),
    'slap_hand': ('SlapHand', slap_hand),
    'weapon_1': ('FryingPan', frying_pan),
    'weapon_2': ('SqueakyHammer', squeaky_hammer),
    'weapon_3': ('GiantLollipop', giant_lollipop),
    'weapon_4': ('FrozenFish', frozen_fish),
    'weapon_5': ('StarWand', star_wand),
}
RODS = {'rod_1': twig_rod, 'rod_2': bamboo_rod, 'rod_3': steel_rod, 'rod_4': golden_rod}
