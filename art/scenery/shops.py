"""Stalls, character stands and the display podium."""

import colours as c
import props
from forms import (arc, bands, beam, block, circle, decal, join, lathe, loft, plate, post, rounded, sheet, star,
                   stripes, tube)
from model import Model


def _zone(model, z, radius, colour):
    profile = [(radius, 0.09), (radius - 0.22, 0.09), (radius - 0.6, 0.09), (0, 0.09)]
    ring = lathe(profile, bands(c.WHITE, colour, c.mix(colour, c.WHITE, 0.65)), 16, False)
    model.part('Ground_Ring', ring.at(z=z))
    model.marker('Zone', z=z, yaw=180)


def _bolt():
    outline = [(-0.7, 1.5), (0.35, 1.5), (0.95, -0.2), (0.15, -0.2), (0.5, -1.6), (-1, 0.45), (-0.2, 0.45)]
    return plate(outline, 0.5, c.YELLOW, c.ORANGE)


def _backpack():
    bag = plate(rounded(2, 2.2, 0.55, 2), 0.7, c.ORANGE)
    bag += plate(rounded(2.15, 0.9, 0.35, 2), 0.85, c.TERRACOTTA).at(0, 0.7)
    bag += plate(rounded(2.6, 1, 0.2), 0.5, c.WOOD).at(0, -0.5)
    bag += decal(rounded(1.3, 0.7, 0.2), c.YELLOW, 0.39).at(0, -0.55)
    strap = decal(rounded(0.22, 1.1), c.WOOD_DARK, 0.46) + decal(rounded(0.38, 0.3), c.GOLD, 0.49).at(0, -0.3)
    handle = tube(arc(0.45, 0.45, 4), 0.11, c.WOOD_DARK, 4)
    return (bag + strap.at(0.5, 0.55).both_sides() + handle.at(0, 1.1)).at(0, -0.1)


def _bat():
    profile = [(0, -1.7), (0.26, -1.6), (0.14, -1.4), (0.16, -0.6), (0.38, 0.7), (0.38, 1.45), (0, 1.7)]
    return lathe(profile, bands(c.RED, c.RED, c.RED, c.WOOD, c.WOOD, c.WOOD), 6)


def _crossed_bats():
    return _bat().turn(40, 'Z').at(z=0.1) + _bat().turn(-40, 'Z').at(z=0.3)


def _shopping_bag():
    bag = plate([(-1.15, -1.2), (1.15, -1.2), (0.9, 0.7), (-0.9, 0.7)], 0.7, c.PINK)
    return bag + tube(arc(0.55, 0.75, 5), 0.11, c.PURPLE, 4).at(0, 0.7) + plate(star(0.65), 0.8, c.YELLOW).at(0, -0.25)


def _potion(colour):
    profile = [(0.25, 0), (0.42, 0.35), (0.14, 0.75), (0.17, 1), (0, 1)]
    return lathe(profile, bands(colour, colour, c.WHITE, c.WOOD), 6)


def _parcel(colour):
    return block(0.9, 0.8, 0.9, colour) + block(0.22, 0.83, 0.96, c.YELLOW) + block(0.96, 0.84, 0.22, c.YELLOW)


def _stall(colour, emblem, wares):
    model = Model()
    counter = join(block(1, 1.2, 1.2, (colour, c.WHITE)[i % 2]).at(i - 3) for i in range(7)).grounded()
    counter += block(7.6, 0.25, 1.6, c.WOOD_LIGHT, 0.08).at(0, 1.2)
    back = join(block(1, 4.9, 0.3, c.mix(colour, c.CREAM, (0.3, 0.7)[i % 2])).at(i - 3, 0, -1.9) for i in range(7))
    shelf = beam(6, 0.15, 0.8, c.WOOD).at(0, 2.3, -1.4)
    frame = post(0.17, 4, c.WOOD).at(3.5, 0, 1.7) + block(0.3, 1.3, 3.2, c.WOOD).at(3.4, 0, -0.4)

    slope = [(2.6, 3.65), (2.4, 4.15), (1.4, 4.75), (-0.3, 5.1), (-2.3, 4.9)]
    rings = [[(i * 0.9 - 4.05, y, z) for i in range(10)] for z, y in slope]
    awning = loft(rings, stripes(colour, c.WHITE), True, False)
    awning += loft(rings[::-1], c.darker(colour, 0.3), True, False).at(0, -0.04)
    awning += join(sheet(arc(0.45, 0.42, 4, 180, 360), (colour, c.WHITE)[i % 2]).at(i * 0.9 - 3.6, 3.65, 2.6)
                   for i in range(9))

    medal = plate(circle(1.95, 16), 0.3, colour) + decal(circle(1.68, 16), c.CREAM, 0.19)
    medal += decal(star(1.3), c.CREAM, 0.19).turn(180)
    head = props.board(6, 1.4, colour).at(0, 5.6, 1.3) + (medal + emblem.at(z=0.35)).at(0, 8.1, 0.9)
    goods = join(ware.at(x, 1.45, 1.2) for ware, x in zip(wares, (-2.5, 2.5)))
    goods += join(wares[i % 2].at(x, 2.38, -1.35) for i, x in enumerate((-1.8, 0, 1.8)))
    model.part('Stall', counter.at(z=1.2) + back.grounded() + shelf + frame.both_sides() + awning + head + goods)
    model.solid('Stall', (-3.8, 3.8), (0, 5), (-2.1, 2))
    model.marker('Sign', 0, 5.6, 1.6, 180)
    _zone(model, 5.5, 2.4, colour)
    return model


def stall_speed():
    return _stall(c.BLUE, _bolt(), (_potion(c.YELLOW), _potion(c.TEAL)))


def stall_capacity():
    return _stall(c.ORANGE, _backpack(), (_backpack().sized(0.42).at(0, 0.5), props.barrel().sized(0.65)))


def stall_sell():
    return _stall(c.GREEN, props.coin(1.4), (props.coin_pile(), props.coin(0.5).at(0, 0.5)))


def stall_gear():
    helmet = lathe([(0.65, 0), (0.48, 0.12), (0.4, 0.5), (0, 0.7)], c.YELLOW, 8)
    return _stall(c.RED, _crossed_bats(), (_bat().sized(0.45).turn(12, 'Z').at(0, 0.72), helmet))


def stall_shop():
    return _stall(c.PURPLE, _shopping_bag(), (_parcel(c.PINK), _parcel(c.TEAL).turn(25)))


def character_stand():
    model = Model()
    plinth = lathe([(1.5, 0), (1.5, 0.2), (1.25, 0.3), (1.25, 0.6), (1.4, 0.7), (0, 0.7)],
                   bands(c.PURPLE, c.PURPLE, c.WHITE, c.GOLD, c.CREAM), 10, False)
    outline = [(1.5, 0)] + [(x, y + 2.6) for x, y in arc(1.5, 1.3, 6)] + [(-1.5, 0)]
    niche = plate(outline, 0.3, c.WHITE) + decal(outline, c.WHITE, 0.19).sized(0.84, 0.93, 1).gradient(c.PURPLE, c.SKY)
    model.part('Stand', plinth + niche.at(z=-1.3) + props.board(3.4, 1, c.GOLD).at(0, 4.4, -1.2))
    model.solid('Stand', (-1.4, 1.4), (0, 3.2), (-1.5, 1.4))
    model.marker('Figure', y=0.7)
    model.marker('Sign', 0, 4.4, -0.9, 180)
    _zone(model, 0, 2.7, c.PURPLE)
    return model


def podium():
    model = Model()
    profile = [(2, 0), (2, 0.16), (1.7, 0.2), (1.7, 0.48), (1.8, 0.52), (1.75, 0.6), (1.5, 0.6), (0, 0.6)]
    body = lathe(profile, bands(c.GOLD, c.GOLD, c.BLUE, c.GOLD, c.GOLD, c.WHITE, c.SKY), 24, False)
    stars = decal(star(0.13), c.WHITE, 1.72).at(0, 0.33).around(12)
    model.part('Podium', body + stars)
    model.solid('Podium', (-1.4, 1.4), (0, 0.6), (-1.4, 1.4))
    model.marker('Figure', y=0.6)
    return model
