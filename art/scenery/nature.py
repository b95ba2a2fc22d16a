"""Plants, rocks and landforms. Each function makes one prop, standing on its origin."""

from math import copysign, cos, sin, tau
from random import Random

from mathutils import Vector

import colours as c
from forms import arc, ball, bands, circle, dome, join, lathe, loft, patch, polygon, rounded, star


def _trunk(height):
    return lathe([(0.75, 0), (0.42, 0.6), (0.36, height)], c.WOOD, 5).grounded()


def tree(leaves):
    crown = (ball(2.5, c.WHITE, 8, 4).sized(1, 0.92, 1).at(0, 4.9)
             + ball(1.5, c.WHITE, 6, 3).at(1.8, 3.8, 0.6)
             + ball(1.4, c.WHITE, 6, 3).at(-1.8, 4.0, -0.4))
    return _trunk(3.2) + crown.gradient(*leaves)


def pine(leaves):
    tiers = [lathe([(0, y + 0.3), (radius, y), (radius * 0.92, y + 0.5), (0, y + 3.1)], c.WHITE, 7, False)
             .turn(y * 40) for radius, y in ((2.5, 1.6), (1.75, 3.7))]
    tip = lathe([(0, 5.8), (1.15, 5.6), (0, 8)], c.WHITE, 7, False)
    return _trunk(2) + (join(tiers) + tip).gradient(*leaves)


def bush(leaves):
    return (dome(1.25, 1.5, c.WHITE, 7, 2) + dome(0.9, 1.0, c.WHITE, 6, 2).at(1.2, 0, 0.3)
            + dome(0.8, 0.85, c.WHITE, 5, 2).at(-1.15, 0, 0.2)).gradient(*leaves)


def rock(colour):
    random = Random(4)
    boulder = lathe([(1.1, -0.2), (1.3, 0.55), (0.8, 1.3), (0, 1.5)], colour, 6, False)
    pebble = lathe([(0.6, -0.2), (0.55, 0.45), (0, 0.7)], colour, 5, False).at(1.4, 0, 0.6)
    rough = (boulder + pebble).warp(lambda p: p + Vector([random.uniform(-0.14, 0.14) for _ in 'xyz']))
    return rough.grounded()


def boulder(colour, radius, height, random):
    """One rough stone, its middle on the origin."""
    rough = lathe([(radius, -0.15), (radius * 1.08, height * 0.5), (0, height)], colour, 5, False)
    rough = rough.turn(random.uniform(0, 72))
    return rough.warp(lambda p: p + Vector([random.uniform(-0.08, 0.08) for _ in 'xyz'])).grounded()


def scree(stone, length, depth, seed):
    """Rubble fallen at a crag's foot, from the rock at z = 0 out to its toe at z = depth, along x from 0 to
    length: a slope under the rock, and a row of boulders along its toe that says where the way ends. Pieces
    made alike meet without a seam."""
    random = Random(seed)
    steps = 3
    profile = ((depth - 0.5, 0.02, 0), (depth * 0.55, 0.6, 0.12), (0.7, 1.25, 0.2), (-0.6, 1.8, 0.1))
    rows = [[(length * i / steps, height + random.uniform(-jitter, jitter) * (0 < i < steps),
              out + random.uniform(-jitter, jitter) * (0 < i < steps)) for i in range(steps + 1)]
            for out, height, jitter in profile]
    light, dark = c.lighter(stone, 0.12), c.darker(stone, 0.18)
    slope = loft(rows, bands(c.mix(stone, dark, 0.5), stone, light), closed=False).grounded(0.3)
    # The ends are closed, for where the rubble turns a corner into another's.
    start = [row[0] for row in rows] + [(0, 0, rows[-1][0][2])]
    end = [row[-1] for row in rows] + [(length, 0, rows[-1][-1][2])]
    caps = polygon(start, dark) + polygon(end[::-1], dark)
    stones = []
    x = random.uniform(0.3, 0.8)
    while x < length - 0.3:
        radius = random.uniform(0.45, 0.75)
        stones.append(boulder(random.choice((stone, light, dark)), radius, random.uniform(0.6, 1.05), random)
                      .at(x, 0, depth - radius * 0.95))
        if random.random() < 0.3:
            up = random.uniform(0.8, depth * 0.6)
            stones.append(boulder(random.choice((stone, dark)), random.uniform(0.35, 0.55), 0.6, random)
                          .at(x + random.uniform(-0.5, 0.5), 1.25 * (1 - up / depth) + 0.1, up))
        x += random.uniform(1.2, 1.7)
    return slope + caps + join(stones)


def tuft(leaves):
    blade = lathe([(0.13, 0), (0, 0.7)], c.WHITE, 3).turn(22, 'X').at(z=0.08)
    return blade.around(3).gradient(*leaves)


def flowers(colour):
    head = patch(star(0.36, 0.62), colour) + patch(circle(0.13, 5), c.YELLOW, 0.03)
    flower = lathe([(0.07, 0), (0, 0.5)], c.LEAVES[0], 3) + head.turn(18, 'X').at(0, 0.5)
    return flower.at(z=0.55).around(3)


def toadstool(colour):
    stem = lathe([(0.75, 0), (0.8, 0.7), (0.5, 3.1)], c.CREAM, 6).grounded()
    cap = lathe([(0.5, 3.1), (2.4, 2.9), (2.2, 3.9), (1.2, 4.7), (0, 4.9)],
                bands(c.CREAM, colour, colour, colour), 8)
    spot = patch(circle(0.38, 6), c.WHITE).turn(41, 'X').at(0, 4.33, 1.6).turn(22.5)
    return stem + cap + spot.around(4)


def crystals(colours):
    shard = lathe([(0.5, -0.3), (0.8, 2.8), (0, 4)], c.WHITE, 5, False).gradient(*colours)
    return (shard + shard.sized(0.65).turn(28, 'Z').at(-0.5)
            + shard.sized(0.5).turn(-32, 'Z').at(0.5, 0, 0.3))


def reeds():
    head = lathe([(0, 1.7), (0.13, 1.85), (0, 2.5)], c.WOOD_DARK, 4)
    reed = lathe([(0.1, 0), (0, 2.3)], c.LEAVES[0], 3) + head
    return reed.turn(9, 'X').at(z=0.3).around(3) + tuft(c.LEAVES).sized(2.2).turn(60)


def lily():
    leaf = patch([(0, 0)] + arc(1, 1, 8, 20, 340), c.LEAVES[1], 0.05)
    petals = lathe([(0, 0.05), (0.4, 0.35), (0, 0.25)], c.PINK, 6, False)
    return leaf + leaf.sized(0.6, 1, 0.6).turn(140).at(1.5, 0, 1) + petals.at(-0.2)


def hill(leaves):
    """A unit hill, to be scaled."""
    return lathe([(1, -0.05), (0.8, 0.45), (0.55, 0.82), (0.27, 0.97), (0, 1)], c.WHITE, 10).gradient(*leaves)


def cliff(stone, turf):
    """A turf-topped crag of layered rock with ledges, about 13 m square and 6 m high."""
    random = Random(7)
    sides = 14
    # A squarish outline with rounded corners, each corner pulled in a little by its own amount.
    square = [(copysign(abs(cos(a)) ** 0.35, cos(a)), copysign(abs(sin(a)) ** 0.35, sin(a)))
              for a in (-tau * (i + 0.5) / sides for i in range(sides))]
    dents = [random.uniform(0, 0.3) for _ in range(sides)]
    rise = [random.uniform(-0.5, 0.6) for _ in range(sides)]

    def ring(half, y, lift=0.0, wobble=0.0):
        shift = [random.uniform(-wobble, wobble) for _ in range(sides)]
        return [(x * (half - dent + d), y + lift * up, z * (half - dent + d))
                for (x, z), dent, up, d in zip(square, dents, rise, shift)]

    light, dark = c.lighter(stone, 0.18), c.darker(stone, 0.14)
    top = 5.6
    rock = loft([ring(6.5, 0), ring(6.4, 1.5, 0, 0.1), ring(6.05, 1.9), ring(6.15, 3.3, 0.2, 0.1), ring(5.85, 3.7, 0.3),
                 ring(5.9, top - 0.5, 0.9, 0.1)],
                bands(dark, stone, light, c.mix(stone, light, 0.5), light)).grounded(0.1)
    turf_edge = ring(6.1, top - 0.55, 0.9)
    crown = ring(5.75, top, 1.0)
    cap = loft([turf_edge, crown], turf[0])
    return rock + cap + polygon(crown, turf[1])


def island(radius, turf=c.LAWN):
    """A round lawn at y = 0 with a beach that dips under the water."""
    profile = [(radius + 4, -1.2), (radius + 1, -0.35), (radius, -0.3), (radius - 0.5, 0), (0, 0)]
    return lathe(profile, bands(c.SAND, c.SAND, turf[0], turf[1]), 14)
