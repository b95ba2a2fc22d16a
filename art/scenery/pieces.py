"""Lanes, breakables, portals and waves."""

from math import cos, exp, sin, tau
from random import Random

import colours as c
import nature
import props
from forms import (arc, ball, bands, beam, block, circle, decal, dome, join, lathe, loft, patch, plate, polygon,
                   rounded, star, tube)
from model import Model

RUN_HALF_WIDTH = 24
LANE_HALF_LENGTH = 28


def chevron(colour, y):
    """A floor arrow, 2 m wide, pointing along +z."""
    return patch([(0, 0.8), (1, -0.1), (1, -0.8), (0, 0.1), (-1, -0.8), (-1, -0.1)], colour, y)


def _burrow(colour):
    """A grassy mound whose doorway is at the origin, opening to +z."""
    rings = [[(x * size, y * size, z) for x, y in arc(3.9, 4.9, 8)]
             for z, size in ((-5.5, 0), (-4.8, 0.55), (-2.8, 0.92), (-0.6, 1), (0, 0.7))]
    mound = loft(rings, c.WHITE, True, False).gradient(*c.LEAVES)
    doorway = decal(arc(2.7, 3.5, 8), c.INK, 0.02).gradient(c.mix(c.INK, c.PURPLE, 0.35), c.INK).glowing()
    arch = tube(arc(2.75, 3.55, 9), 0.48, bands(colour, c.WHITE), 5)
    toadstool = nature.toadstool(c.RED).sized(0.35).at(1.2, 4.2, -2.2)
    return mound + doorway + arch.at(z=0.15) + plate(star(0.9), 0.35, c.GOLD).at(0, 4.5, 0.5) + toadstool


def lane():
    model = Model()
    end = LANE_HALF_LENGTH
    carpet = patch(rounded(3.8, 2 * end), c.RED, 0.09) + patch(rounded(0.4, 2 * end), c.GOLD, 0.09).at(2.1).both_sides()
    arrows = join(chevron(c.mix(c.RED, c.WHITE, 0.45), 0.12).at(z=z) for z in range(2 - end, end, 4))
    model.ground(carpet + arrows)
    model.part('Burrows', _burrow(c.GREEN).at(z=-end) + _burrow(c.ORANGE).turn(180).at(z=end))
    for side in (-1, 1):
        model.solid('Burrow', (-3.4, 3.4), (0, 4.5), (side * (end + 0.4), side * (end + 5)))
    model.marker('Start', z=0.8 - end)
    model.marker('End', z=end - 0.8)
    return model


def crate():
    model = Model()
    planks = join(decal(rounded(1.6, 0.4), c.darker(c.WOOD_LIGHT, 0.12 * (i % 2)), 0.72).at(0, 0.2 + 0.4 * i)
                  for i in range(4))
    rail = beam(1.3, 0.24, 0.16, c.WOOD)
    side = planks + rail.at(0, 0.12, 0.72) + rail.at(0, 1.48, 0.72)
    side += block(0.28, 1.64, 0.28, c.WOOD_DARK).at(0.7, 0, 0.7)
    side += beam(1.7, 0.22, 0.1, c.WOOD).turn(45, 'Z').at(0, 0.8, 0.73)
    lid = join(patch(rounded(1.4, 0.35), c.darker(c.WOOD_LIGHT, 0.12 * (i % 2)), 1.55).at(z=0.35 * i - 0.525)
               for i in range(4))
    model.part('Crate', side.around(4) + lid)
    model.solid('Crate', (-0.8, 0.8), (0, 1.6), (-0.8, 0.8))
    return model


def _gift(colour, ribbon, badge):
    model = Model()
    body = block(1.8, 1.4, 1.8, colour).grounded() + block(2.05, 0.5, 2.05, c.lighter(colour), 0.08).at(0, 1.3)
    strap = block(0.42, 1.3, 1.86, ribbon) + block(0.42, 0.55, 2.11, ribbon).at(0, 1.28)
    loop = tube([(0, 0), (0.3, 0.5), (0.7, 0.6), (0.8, 0.25), (0, -0.05)], 0.13, ribbon, 4).sized(1, 1, 2)
    bow = (loop.both_sides() + ball(0.24, ribbon, 6, 3).at(0, 0.1)).at(0, 1.88)
    badges = (decal(circle(0.5, 10), ribbon, 0.96) + decal(badge, c.darker(colour, 0.1), 0.99)).at(0, 0.68).around(4)
    model.part('Box', body + strap + strap.turn(90).at(0, 0.005) + bow + badges)
    model.solid('Box', (-1, 1), (0, 1.8), (-1, 1))
    model.marker('Label', 0, 3.2, 0, 180)
    return model


def box_common():
    return _gift(c.COMMON, c.WHITE, circle(0.27, 8))


def box_rare():
    return _gift(c.RARE, c.WHITE, star(0.42, 0.5, 4))


def box_epic():
    return _gift(c.EPIC, c.GOLD, star(0.42))


def free_pad():
    model = Model()
    disc = lathe([(1.9, 0.03), (1.75, 0.13), (1.45, 0.13), (0, 0.12)], bands(c.ORANGE, c.GOLD, c.CREAM), 12, False)
    model.ground(patch(star(2.8, 0.65, 12), c.YELLOW, 0.06).glowing() + disc)
    model.marker('Gizmit', y=0.12)
    model.marker('Label', 0, 3.2, 0, 180)
    return model


def portal():
    model = Model()

    def twirl(point):
        angle = point.length * 0.9
        return (point.x * cos(angle) - point.z * sin(angle), 0, point.x * sin(angle) + point.z * cos(angle))

    swirl = lathe([(2.4, 0), (1.8, 0), (1.2, 0), (0.6, 0), (0, 0)],
                  lambda _, segment: (c.PURPLE, c.TEAL)[segment // 2 % 2], 16)
    swirl = swirl.warp(twirl).paint(lambda p, colour: c.mix(c.WHITE, colour, min(1, p.length / 1.7))).facing().glowing()
    ring = tube(arc(2.65, 2.65, 12, -60, 240), 0.48, bands(c.NAVY, c.NAVY, c.GOLD, c.GOLD), 6)
    foot = block(1.8, 0.9, 1.5, c.STONE, 0.2).at(2.1) + nature.crystals((c.PURPLE, c.PINK)).sized(0.5).at(3.3)
    gem = lathe([(0, -0.6), (0.55, 0), (0, 0.8)], c.PINK, 4, False).at(0, 3.6)
    model.part('Frame', (ring + gem).at(0, 2.6) + foot.both_sides())
    model.part('Swirl', swirl.at(z=0.03).around(2), (0, 2.6, 0))
    model.ground(lathe([(2.3, 0.09), (2, 0.09), (0, 0.09)], bands(c.WHITE, c.LILAC), 14).at(z=0.6))
    for side in (-1, 1):
        model.pillar('Post', side * 2.8, 0, 0.6)
    model.marker('Zone', 0, 0, 0.4)
    model.marker('Exit', 0, 0, 9)
    return model


def _crest(t, seed):
    """How far up a wave's width has risen, 0 to 1: it peaks off-centre and breaks along a shoulder."""
    peak = 0.35 - 0.7 * (seed % 2)
    return 0.65 * exp(-((t - peak) / 0.5) ** 2) + 0.35 * exp(-((t + peak * 1.6) / 0.4) ** 2)


def _wave(height, deep, seed):
    """A breaker that curls towards -z: a white lip thrown over a dark hollow, on rippling water."""
    model, random = Model(), Random(seed)
    # (z, y) in wave heights, up the back, over the lip and down the hollow face. The lip's reach is scaled by
    # how far that part of the wave has curled.
    back = [(1.0, 0), (0.62, 0.3), (0.36, 0.66), (0.13, 0.9), (-0.08, 1.0)]
    lip = [(-0.3, 0.97), (-0.46, 0.84), (-0.5, 0.66), (-0.36, 0.68)]
    face = [(-0.2, 0.76), (-0.07, 0.6), (-0.04, 0.38), (-0.13, 0.16), (-0.42, 0.02)]
    hollow, light = c.mix(deep, c.NAVY, 0.45), c.mix(c.TEAL, c.WATER_LIGHT, 0.55)
    tones = ([deep, deep, c.WATER, light, c.WHITE] + [c.WHITE] * 3 + [c.mix(light, c.WHITE, 0.4)]
             + [hollow, hollow, deep, c.mix(c.WATER, light, 0.5), c.mix(light, c.WHITE, 0.5)])
    foamy = range(4, 8)  # Crest and lip: unlit white, so that the curl reads against the water below.
    columns = 24
    rings, roll, spray = [], [], []
    for i in range(columns + 1):
        t = 2 * i / columns - 1
        risen = _crest(t, seed)
        size = height * (0.64 + 0.36 * risen + 0.03 * sin(i * 1.9 + seed))
        curl = 0.6 + 0.6 * risen
        x, sway = RUN_HALF_WIDTH * t, 0.6 * sin(i * 0.6 + seed * 2)
        section = back + [(z * curl, y) for z, y in lip] + face
        rings.append([(x, y * size, z * size + sway) for z, y in section])
        # A lumpy roll of white water along the lip's edge, tumbling over it.
        tip_z, tip_y = lip[1][0] * curl * size + sway, lip[1][1] * size
        radius = size * random.uniform(0.08, 0.12)
        roll.append([(x, tip_y + radius * sin(a), tip_z + radius * cos(a)) for a in (tau * k / 6 for k in range(6))])
        if 0 < i < columns:
            blob = radius * random.uniform(1.1, 1.6) * (0.8 + 0.4 * risen)
            spray.append(ball(blob, c.WHITE, 7, 3).sized(1.3, 1, 1).gradient(c.mix(c.SKY, c.WHITE, 0.5), c.WHITE)
                         .at(x + random.uniform(-0.4, 0.4), tip_y - radius - blob * random.uniform(0.3, 0.8), tip_z))
        if i % 2 == 0 and abs(t) < 0.97:
            spray.append(ball(random.uniform(0.35, 0.6) * (1 + risen), c.WHITE, 6, 3)
                         .at(x + random.uniform(-1, 1), size * random.uniform(1.02, 1.12), -0.25 * size + sway))
        spray.append(dome(random.uniform(1.5, 2.2), random.uniform(1.0, 1.8), c.WHITE, 6, 2)
                     .gradient(c.mix(light, c.WHITE, 0.6), c.WHITE).at(x * 0.97, 0, -0.42 * size + sway))
    body = loft(rings[::-1], c.WHITE, True, False)
    points = len(back) + len(lip) + len(face)

    def tone(corner):
        band, column = corner % points, corner // points
        streak = 0.12 * (0.5 + 0.5 * sin(column * 1.7 + seed))  # Pale runs of water up the face.
        return c.mix(tones[band], c.WHITE, 0 if band in foamy else streak)

    body.faces = [f._replace(colours=[tone(i) for i in f.indices],
                             material='glow' if all(i % points in foamy for i in f.indices) else 'water')
                  for f in body.faces]
    ends = (polygon(rings[0], c.WATER) + polygon(rings[-1][::-1], c.WATER)).material('water')
    foam = (loft(roll, c.WHITE, True).paint(lambda p, colour: c.mix(c.SKY, colour, 0.75)) + join(spray)).glowing()
    model.part('Water', body + ends + foam)
    model.marker('Hit', 0, height / 2, 0, half_size=(RUN_HALF_WIDTH - 0.5, height / 2, 2.5))
    return model


def wave_small():
    return _wave(7, c.mix(c.BLUE, c.TEAL, 0.5), 1)


def wave_medium():
    return _wave(8.5, c.BLUE, 2)


def wave_large():
    return _wave(10, c.mix(c.BLUE, c.NAVY, 0.55), 3)
