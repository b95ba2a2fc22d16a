"""Built things that dress the worlds. Each stands on its origin with its front to +z."""

import colours as c
from forms import (arc, ball, bands, beam, block, circle, decal, dome, drum, join, lathe, loft, patch, plate, post,
                   rounded, sheet, star, stripes, tube)

PARTY = (c.RED, c.YELLOW, c.BLUE, c.GREEN, c.PINK)
FISH = [(1.3, 0), (0.8, 0.55), (0.1, 0.65), (-0.65, 0.18), (-1.25, 0.6), (-1.05, 0), (-1.25, -0.6), (-0.65, -0.18),
        (0.1, -0.65), (0.8, -0.55)]


def board(width, height, frame, face=c.BOARD):
    """A blank, two-sided sign about its middle; the faces are at z = +-0.24."""
    radius = min(0.5, height / 3)
    panel = decal(rounded(width, height, radius, 2), face, 0.24)
    return plate(rounded(width + 0.5, height + 0.5, radius + 0.2, 2), 0.4, frame) + panel + panel.turn(180)


def pennant(colour):
    return post(0.07, 2.2, c.WHITE, 4) + sheet([(0, 1.3), (1.5, 1.75), (0, 2.2)], colour)


def turret(radius, height, wall, roof):
    body = lathe([(radius * 1.2, 0), (radius, 0.9), (radius, height)], wall, 8).grounded()
    hat = lathe([(radius, 0), (radius * 1.5, 0), (radius * 0.6, radius * 1.1), (0, radius * 2.5)],
                roof, 8, False).grounded()
    return body + hat.at(0, height)


def lamp():
    pole = lathe([(0.38, 0), (0.13, 0.7), (0.1, 3.9), (0.3, 4.1)], c.NAVY, 5)
    light = lathe([(0.28, 4.1), (0.46, 4.85)], c.LIGHT, 5).glowing()
    return pole + light + lathe([(0, 4.85), (0.64, 4.85), (0, 5.4)], c.NAVY, 5, False)


def fence():
    """Four metres of fence along x."""
    stake = lathe([(0.24, 0), (0.24, 1.5), (0, 1.8)], c.WHITE, 4, False).turn(45).grounded()
    rail = tube([(-2, 0), (2, 0)], 0.15, c.CREAM, 4, False)
    return stake.at(-2) + rail.at(0, 0.6) + rail.at(0, 1.2)


def piling():
    return drum(0.3, 2.7, c.WOOD_DARK, 6, c.WOOD_LIGHT).at(y=-1.4) + post(0.34, 0.25, c.CREAM).at(y=0.8)


def railing():
    """Four metres of a pier's rope rail along x."""
    rope = tube([(-2, 0), (-0.7, -0.2), (0.7, -0.2), (2, 0)], 0.07, c.CREAM, 3)
    return piling().at(-2) + rope.at(y=0.95) + rope.at(y=0.5)


def hedge():
    """Eight metres of hedge along x."""
    rings = [[(x, y * swell, z * swell) for z, y in arc(1.3, 2.6, 4, 180, 0)]
             for x, swell in ((-4, 0.85), (-2.7, 1), (-1.3, 1), (0, 0.85), (1.3, 1), (2.7, 1), (4, 0.85))]
    return loft(rings, c.WHITE, True, False).gradient(*c.LEAVES)


def bunting(span):
    def sag(x):
        return -1.1 * (1 - (2 * x / span) ** 2)

    count = int(span / 1.3)
    xs = [span * (i / count - 0.5) for i in range(count + 1)]
    return join(sheet([(a, sag(a)), (b, sag(b)), ((a + b) / 2, sag(a) - 1)], PARTY[i % 5])
                for i, (a, b) in enumerate(zip(xs, xs[1:]))).glowing()


def garland(span):
    pole = post(0.15, 8, c.WHITE, 5) + ball(0.35, c.GOLD, 6, 3).at(0, 8.1)
    return pole.at(span / 2).both_sides() + bunting(span).at(0, 7.8)


def balloons():
    def balloon(colour, lean, height):
        skin = lathe([(0, 0), (0.5, 0.55), (0.55, 1.0), (0.3, 1.35), (0, 1.42)], colour, 6)
        return (post(0.025, height, c.WHITE, 3) + skin.at(0, height)).turn(lean, 'Z')

    return balloon(c.RED, 12, 3.2) + balloon(c.YELLOW, -2, 4.1) + balloon(c.BLUE, -14, 3.1)


def house(wall, roof):
    """A cottage 9 m wide and 7 m deep."""
    body = plate([(-4.2, 0), (4.2, 0), (4.5, 5), (0, 8.6), (-4.5, 5)], 7, wall, wall).grounded()
    tiles = plate([(-5.6, 4.1), (0, 8.5), (5.6, 4.1), (5.8, 4.9), (0, 9.6), (-5.8, 4.9)], 8.2,
                  c.darker(roof, 0.12), roof)
    chimney = block(1.1, 3, 1.1, c.CREAM, top=c.INK).at(2.6, 6.6, -1)
    pane = decal(rounded(0.62, 0.7), c.SKY, 0.1)
    window = decal(rounded(1.8, 2), c.WHITE, 0.05) + (pane.at(0.38, 0.42) + pane.at(0.38, -0.42)).both_sides()
    door = decal([(1, 0)] + [(x, y + 2.2) for x, y in arc(1, 1, 4)] + [(-1, 0)], c.WOOD_DARK, 3.55)
    attic = decal(circle(0.9, 8), c.WHITE, 3.55) + decal(circle(0.65, 8), c.SKY, 3.6)
    windows = window.at(2.7, 2.6, 3.5) + window.turn(90).at(4.42, 2.6)
    return body + tiles + chimney + door + attic.at(0, 6) + windows.both_sides()


def windmill():
    tower = lathe([(4, 0), (2.6, 12)], c.CREAM, 8).grounded() + dome(3.2, 3.6, c.RED, 8, 3).at(0, 12)
    sail = beam(0.35, 9, 0.3, c.WOOD_DARK).at(0, 4.5) + sheet(rounded(2.2, 6.5), c.WHITE).at(1.2, 5.6)
    sails = join(sail.turn(25 + 90 * i, 'Z') for i in range(4)) + ball(0.8, c.GOLD, 6, 3)
    return tower + sails.at(0, 12.5, 3.8)


def lighthouse():
    tower = lathe([(3.4 - 0.25 * i, 3 * i) for i in range(6)], bands(c.RED, c.WHITE), 10)
    gallery = lathe([(2.1, 15), (3.2, 15.5), (3.2, 16.2), (0, 16.2)], c.NAVY, 10, False)
    light = post(1.7, 2.4, c.LIGHT, 8).at(0, 16.2).glowing()
    return tower + gallery + light + lathe([(0, 18.6), (2.6, 18.6), (0, 21)], c.RED, 10, False)


def fountain():
    basin = lathe([(4, 0), (4, 0.9), (3.4, 0.9), (3.4, 0.5)], bands(c.STONE, c.WHITE, c.STONE), 12, False)
    bowl = lathe([(0.9, 0.5), (0.5, 2), (1.9, 2.7), (1.9, 2.9), (0, 2.9)], c.WHITE, 8)
    jet = tube([(1.3 + x, 0.6 + y) for x, y in arc(1.4, 3.4, 5, 0, 135)], 0.16, c.SKY, 3).around(5)
    water = patch(circle(3.4), c.WATER, 0.6).material('water')
    return basin + bowl + jet + water + plate(star(1), 0.4, c.GOLD).at(0, 4.6)


def bench():
    legs = block(0.25, 1.4, 0.2, c.NAVY).at(1.1, 0, -0.45) + block(0.25, 0.6, 0.8, c.NAVY).at(1.1)
    return legs.both_sides() + beam(3, 0.15, 0.95, c.WOOD).at(0, 0.65) + beam(3, 0.55, 0.14, c.WOOD).at(0, 1.25, -0.3)


def barrel():
    profile = [(0.55, 0), (0.68, 0.35), (0.7, 0.5), (0.7, 0.9), (0.68, 1.05), (0.55, 1.4), (0, 1.35)]
    return lathe(profile, bands(c.WOOD, c.NAVY, c.WOOD, c.NAVY, c.WOOD, c.WOOD_LIGHT), 8, False)


def lifebuoy():
    return tube(arc(0.55, 0.55, 8, 0, 360), 0.18, bands(c.RED, c.WHITE), 4)


def sailboat(colour):
    hull = lathe([(0.8, -0.2), (1.4, 0.6), (1.5, 0.95), (1.25, 0.95), (0, 0.6)],
                 bands(colour, c.WHITE, c.WHITE, c.WOOD_LIGHT), 8, False).sized(2.3, 1, 1)
    sails = sheet([(0.2, 1.7), (3.1, 1.7), (0.2, 7)], c.WHITE) + sheet([(-0.2, 1.6), (-2.8, 1.4), (-0.2, 6)], colour)
    return hull + post(0.1, 7.3, c.WOOD_DARK, 4) + sails.glowing()


def air_balloon(colour):
    profile = [(1, 3), (3.8, 6.5), (4.8, 9.5), (3.8, 12.5), (1.9, 13.8), (0, 14.2)]
    ropes = post(0.06, 2, c.WOOD_DARK, 3).at(0.8, 1.2).around(3)
    basket = lathe([(0, 0), (0.8, 0), (1, 1.3)], c.WOOD, 6)
    return lathe(profile, stripes(colour, c.WHITE), 12) + ropes + basket


def coin(radius):
    disc = plate(circle(radius, 12), radius * 0.3, c.GOLD, c.ORANGE)
    return disc + plate(star(radius * 0.68), radius * 0.42, c.CREAM, c.ORANGE)


def coin_pile():
    return join(drum(0.32, height, c.ORANGE, 6, c.GOLD).at(x, 0, z)
                for x, z, height in ((0, 0, 0.8), (0.6, 0.1, 0.5), (-0.55, 0.2, 0.3)))
