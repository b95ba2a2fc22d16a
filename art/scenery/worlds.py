"""The three worlds. They hold markers for the functional pieces, never the pieces themselves."""

from random import Random

import colours as c
import land
import nature
import props
import run
from forms import bands, circle, join, lathe, loft, patch, star
from model import Model

WATER_LEVEL = -0.8


def _compass():
    """The emblem in the paving of a square."""
    disc = lathe([(5, 0.06), (4.5, 0.06), (3.9, 0.06), (0, 0.06)], bands(c.WHITE, c.CORAL, c.CREAM), 32)
    return disc + patch(star(3.4, 0.45, 8), c.GOLD, 0.09)


def _lamps(model, places):
    for x, z in places:
        for side in (-1, 1):
            model.prop(props.lamp, side * x, z)


def _back_gardens(model, random, fountain_x):
    for side in (-1, 1):
        model.prop(props.fountain, side * fountain_x, -51)
        model.pillar('Fountain', side * fountain_x, -51, 3.3)
        land.solid_tree(model, random, side * 19, -56, c.BLOSSOM)
        land.solid_tree(model, random, side * 39, -55, c.LEAVES)
        for x in (23.5, 30.5):
            land.plant(model, random, nature.bush, side * x, -40, c.LEAVES)


def _town_markers(model):
    land.home_and_stands(model)
    for z in (-24, 4):
        for side in (-1, 1):
            model.next_marker('RivalBase', side * 52, 0, z, -side * 90)
    model.next_marker('Lane', 0, 0, -16, 90)
    model.next_marker('Lane', 0, 0, -4, -90)
    for name, x in zip(land.STALLS, (-14, -26, 14, -38, 26)):
        model.marker(f'Stall{name}', x, 0, 24, 180)
    model.marker('PortalTown', 38, 0, 23, 180)
    for x, z, yaw in ((-13, 35, 20), (-16, 37.5, 65), (14, 36, 40), (48, 27, 10), (-48, 27, 50)):
        model.next_marker('Crate', x, 0, z, yaw)


def _town_dressing(model, random):
    _back_gardens(model, random, 28)
    _lamps(model, ((7, -25), (7, 11), (7, 30), (35, 11), (35, -25)))
    model.prop(props.garland, 0, 22, 15)
    model.ground(_compass().at(z=15))
    for side in (-1, 1):
        for x, z, leaves in ((56, -52, c.AUTUMN), (49, -42, c.LEAVES), (57, -10, c.BLOSSOM), (57, 23, c.LEAVES),
                             (55, 38, c.AUTUMN), (42, 37, c.LEAVES), (31, 34, c.BLOSSOM)):
            land.solid_tree(model, random, side * x, z, leaves)
        for x, z in ((12, 7), (30, 7), (20, 25), (32, 25), (47, -10), (28, 45), (47, 45)):
            land.plant(model, random, nature.bush, side * x, z, c.LEAVES)
        land.plant(model, random, nature.rock, side * 61, 43, c.STONE, size=1.6)
        model.prop(props.bench, side * 21, 9.5)
        model.solid('Barrier', (side * 19.5, side * 22.5), (0, 1), (9, 10))
        model.prop(props.balloons, side * 22.5, 43)
        model.prop(props.balloons, side * 9, -32.5, yaw=30)
    model.prop(props.air_balloon, -62, 105, c.RED, y=32)
    model.prop(props.air_balloon, 70, -85, c.PURPLE, y=30)


def day_world():
    model, random = Model(), Random(11)
    half_width, back = 64, -62
    streets = land.Streets((-6, -34, 6, 44), (-42, -34, 42, -26), (-42, 12, 42, 22), (-42, -26, -36, 12),
                           (36, -26, 42, 12), (-22, 40, 22, 44))

    def is_free(x, z):
        in_lane = abs(x) < 34 and min(abs(z + 16), abs(z + 4)) < 3
        in_rival_base = abs(x) > 42 and min(abs(z + 24), abs(z - 4)) < 10
        return not (streets.is_paved(x, z) or land.near_home(x, z) or in_lane or in_rival_base)

    streets.lay(model, range(-half_width, half_width, 4), range(back, run.START, 4), random)
    model.solid('Floor', (-half_width, half_width), (-4, 0), (back, run.START))
    for side in (-1, 1):
        model.solid('Wall', (side * 38, side * 70), (0, land.WALL_HEIGHT), (run.TOWN_EDGE, run.START + 12))
        model.ground(land.rectangle(side * 40, run.START, side * 100, run.START + 6, c.LAWN[0]))
    land.outskirts(model, random, half_width, back, run.START)
    land.meadow(model, random, (-60, 60), (-58, 43), 110, is_free)
    _town_markers(model)
    _town_dressing(model, random)
    run.add(model, random)
    return model


def _lake(model, shore):
    def tone(point, _):
        return c.mix(c.mix(c.WATER_LIGHT, c.TEAL, 0.3), c.mix(c.WATER, c.WATER_DEEP, 0.5), (point.z - shore) / 28)

    water = land.chequer(range(-144, 144, 32), range(shore, shore + 168, 28), (c.WATER, c.WATER))
    land.lay(model, [piece.at(y=WATER_LEVEL).paint(tone).material('water') for piece in water])
    for x in range(-144, 144, 48):
        swell = [(x + 4 * i, (0, 0.5, 0.8, 0.3)[i % 4]) for i in range(13)]
        rings = [[(px, y, shore + z + bulge * min(z, 1)) for px, bulge in swell]
                 for z, y in ((4.4, WATER_LEVEL + 0.04), (3.6, WATER_LEVEL + 0.06), (1, -0.15), (0, 0))]
        model.ground(loft(rings, bands(c.WHITE, c.SAND, c.SAND_LIGHT), True, False))


def _deck(model, random, half_width, z0, z1):
    planks = [land.rectangle(-half_width, z, half_width, z + 1, c.WHITE).paint(
        lambda point, _, z=z, tone=random.uniform(0, 0.35): c.mix(c.WOOD_LIGHT, c.WOOD, tone + 0.4 * (point.z - z)))
        for z in range(z0, z1)]
    outline = [(half_width, z1), (half_width, z0), (-half_width, z0), (-half_width, z1)]
    skirt = loft([[(x, y, z) for x, z in outline] for y in (-0.45, 0)], c.WOOD_DARK)
    model.ground(join(planks) + skirt)
    model.solid('Floor', (-half_width, half_width), (-4, 0), (z0, z1))


def _pier(model, random, shore):
    neck, head, joint, tip = 4, 11, shore + 16, shore + 30
    _deck(model, random, neck, shore, joint)
    _deck(model, random, head, joint, tip)
    model.barrier((-head - 4, head + 4), (tip - 0.3, tip + 4), land.WALL_HEIGHT)
    for side in (-1, 1):
        model.barrier((side * (neck - 0.3), side * 54), (shore - 0.3, joint + 0.3), land.WALL_HEIGHT)
        model.barrier((side * (head - 0.3), side * (head + 4)), (joint, tip), land.WALL_HEIGHT)
        land.row(model, props.fence, (side * neck, shore - 0.2), (side * 48, shore - 0.2), 4)
        model.prop(props.lifebuoy, side * 7.3, tip - 0.45, y=0.7)
    corners = [(neck, shore), (neck, joint), (head, joint), (head, tip)]
    corners += [(-x, z) for x, z in corners[::-1]]
    for start, end in zip(corners, corners[1:]):
        land.row(model, props.railing, start, end, 4)
    model.prop(props.piling, *corners[-1])
    _lamps(model, ((head - 0.7, tip - 0.7), (neck + 0.7, joint + 0.7)))
    model.prop(props.barrel, 9.6, joint + 1.4)
    model.prop(props.barrel, 9.8, joint + 3, scale=0.8)
    model.solid('Barrier', (8.9, head), (0, 3.2), (joint, joint + 3.6))
    model.ground(lathe([(2.2, 0.04), (1.9, 0.04), (0, 0.04)], bands(c.WHITE, c.TEAL), 16).at(z=tip - 3)
                 + patch(props.FISH, c.WHITE, 0.07).at(z=tip - 3))
    model.marker('FishingSpot', 0, 0, tip - 3)
    model.marker('Stance', 0, 0, 30.6, 30)
    model.marker('PortalPier', -head + 1.5, 0, joint + 6, 90)


def _lake_view(model, random, shore):
    for x, z, radius in ((-34, 72, 11), (40, 88, 14), (-6, 122, 9), (-82, 50, 10), (84, 44, 9)):
        model.prop(nature.island, x, z, 10, scale=(radius / 10, 1, radius / 10))
        for dx, dz in ((-0.55, 0.1), (0.1, 0.55), (0.6, -0.1)):
            land.any_tree(model, random, x + dx * radius, z + dz * radius, size=1.2)
        land.plant(model, random, nature.rock, x + radius * 0.6, z - radius, c.STONE, y=-0.7, size=2)
    model.prop(props.lighthouse, -33, 68)
    land.cottage(model, random, 40, 85, 200)
    for x, z, colour, yaw in ((20, 56, c.RED, 20), (-10, 88, c.YELLOW, 170),
                              (-24, 20, c.PURPLE, 60), (58, 30, c.ORANGE, 120)):
        model.prop(props.sailboat, x, z, colour, y=WATER_LEVEL, yaw=yaw)
    for _ in range(20):
        side = random.choice((-1, 1))
        for make, xs, zs in ((nature.reeds, (7, 60), (3.5, 6)), (nature.lily, (14, 34), (8, 50))):
            land.plant(model, random, make, side * random.uniform(*xs), shore + random.uniform(*zs), y=WATER_LEVEL)
    for x, z in ((-7, 42), (8, 45), (-4, 52)):
        land.plant(model, random, nature.lily, x, z, y=WATER_LEVEL)
    land.hills(model, random, [(x, 178 - abs(x) * 0.25) for x in range(-120, 121, 48)]
               + [(side * 150, z) for side in (-1, 1) for z in (20, 70, 115)])
    model.prop(props.air_balloon, 30, 125, c.RED, y=26)


def lake_world():
    model, random = Model(), Random(5)
    half_width, back, shore = 48, -62, 2
    streets = land.Streets((-4, -34, 4, shore), (-38, -34, 38, -26), (-44, -18, 44, -10))
    streets.lay(model, range(-half_width, half_width, 4), range(back, shore, 4), random)
    model.solid('Floor', (-half_width, half_width), (-4, 0), (back, shore))
    land.outskirts(model, random, half_width, back, shore)
    land.meadow(model, random, (-45, 45), (-58, 0), 80,
                lambda x, z: not (streets.is_paved(x, z) or land.near_home(x, z)))
    _lake(model, shore)
    _pier(model, random, shore)
    _lake_view(model, random, shore)
    _back_gardens(model, random, 28)
    _lamps(model, ((5, -22), (5, -6), (24, -22)))
    model.prop(props.garland, 0, shore - 1, 10)
    for side in (-1, 1):
        land.solid_tree(model, random, side * 42, -22, c.AUTUMN)
        for x, z in ((19, -6), (31, -6), (17, -22), (32, -22)):
            land.plant(model, random, nature.bush, side * x, z, c.LEAVES)

    land.home_and_stands(model)
    for name, x in zip(land.STALLS, (-13, -25, 13, -37, 25)):
        model.marker(f'Stall{name}', x, 0, -7, 180)
    model.marker('Landing', -3, 0, 30, 180)
    model.marker('PortalHome', 11, 0, -32)
    return model


def menu_world():
    """Seen from -z, like a level from behind the player; the podium stands on the origin."""
    model, random = Model(), Random(3)
    land.lay(model, land.chequer(range(-16, 16, 2), range(-12, 12, 2), c.LAWN)
             + land.chequer(range(-96, 96, 16), range(-12, 84, 24), c.LAWN[:1] * 2,
                            lambda x, z: -16 <= x < 16 and z < 12))
    model.ground(_compass().sized(0.72, 1, 0.72))
    for x, z in ((0.4, 4.8), (1.2, 6.6), (1.4, 8.5), (0.8, 10.4), (0.2, 12.4), (0.4, 14.6)):
        model.ground(patch(circle(0.8, 8), c.SAND_LIGHT, 0.03).at(x, 0, z))
    for side in (-1, 1):
        land.row(model, props.fence, (side * 3, 12), (side * 27, 12), 4)
        model.prop(props.balloons, side * 7.5, 7, yaw=side * 20, scale=0.8)
        for x, z in ((6, 10.5), (12, 8), (10.5, 2.5), (17, 10)):
            land.plant(model, random, nature.bush, side * x, z, c.LEAVES)
        for x, z in ((22, 18), (30, 30), (23, 44), (40, 26), (9, 52)):
            land.any_tree(model, random, side * x, z, size=1.2)
    land.plant(model, random, nature.tree, -12, 13.5, c.BLOSSOM)
    land.plant(model, random, nature.tree, 18.5, 14, c.LEAVES)
    model.prop(nature.toadstool, 8.5, 4, c.RED, scale=0.35)
    model.prop(nature.rock, -9, 4.5, c.STONE, scale=0.8)
    model.prop(props.garland, 0, 12.5, 18, scale=(1, 0.85, 1))
    model.prop(props.house, -13, 33, c.CREAM, c.RED, yaw=160)
    model.prop(props.house, 15, 36, c.lighter(c.YELLOW, 0.5), c.BLUE, yaw=205)
    model.prop(props.windmill, 36, 58, yaw=205)
    model.prop(props.air_balloon, -34, 85, c.PURPLE, y=20, scale=0.8)
    for x, z, height in ((-85, 85, 24), (-38, 105, 18), (12, 112, 15), (60, 100, 22), (100, 75, 26)):
        model.prop(nature.hill, x, z, (c.GRASS, c.GRASS_LIGHT), scale=(42, height, 42))
    land.meadow(model, random, (-13, 13), (-3, 11), 44, lambda x, z: abs(x) > 6 or z > 5.5)

    model.marker('Camera', 0, 2.4, -7.5)
    model.marker('Podium', 0, 0, 0, 180)
    for x, z, yaw in ((-3.4, 1.2, 160), (3.4, 1.2, 200), (-5.6, 3.4, 150), (5.6, 3.4, 210),
                      (-2.6, 6, 170), (3.2, 6.5, 190)):
        model.next_marker('Gizmit', x, 0, z, yaw)
    return model
