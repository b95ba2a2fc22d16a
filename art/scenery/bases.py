"""The player's home, the rivals' bases and what goes in them."""

import colours as c
import props
from forms import arc, bands, beam, block, circle, decal, join, lathe, patch, plate, post, rounded, star
from model import Model

ENTRANCE = 10  # Clear width of every base's way in.
FLOOR = 0.03


def _floor(width, depth, tile, colours):
    columns, rows = round(width / tile), round(depth / tile)
    square = rounded(width / columns, depth / rows)
    return join(patch(square, colours[(i + j) % 2], FLOOR)
                .at(width * ((i + 0.5) / columns - 0.5), 0, depth * ((j + 0.5) / rows - 0.5))
                for i in range(columns) for j in range(rows))


def _walls(model, width, depth, make_wall):
    """Walls round the floor, open at the front; `make_wall(length)` lies along x."""
    x, z, wing = width / 2, depth / 2, (width - ENTRANCE) / 2
    model.barrier((-x, x), (-z - 0.5, -z + 0.5))
    for side in (-1, 1):
        model.barrier((side * (x - 0.5), side * (x + 0.5)), (-z - 0.5, z + 0.5))
        model.barrier((side * ENTRANCE / 2, side * x), (z - 0.5, z + 0.5))
        model.pillar('Barrier', side * (ENTRANCE / 2 + 1), z, 1)
    sides = make_wall(depth).turn(90).at(x) + make_wall(wing - 1).at(x - wing / 2 + 0.5, 0, z)
    return make_wall(width).at(z=-z) + sides.both_sides()


def _markers(model, front, slots, sign_height):
    for x, z in slots:
        model.next_marker('Slot', x, 0, z, -90 if x > 0 else 90)
    model.marker('Entry', z=front - 2)
    model.marker('Gate', z=front)
    model.marker('Sign', 0, sign_height, front + 0.3, 180)
    model.marker('SignBack', 0, sign_height, front - 0.3)


def home():
    model = Model()
    width, depth, front = 28, 24, 12

    # Low enough that a player who leans on it shows above it, from a camera outside.
    def wall(length):
        return block(length, 0.7, 0.8, c.CREAM).grounded() + block(length, 0.32, 1.1, c.CORAL, 0.14).at(0, 0.7)

    tower = props.turret(1, 7.4, c.CREAM, c.CORAL) + props.pennant(c.YELLOW).at(0, 9.6)
    tower += post(1.06, 0.5, c.TEAL, 8).at(0, 2.2) + post(1.06, 0.5, c.TEAL, 8).at(0, 5.4)
    corner = props.turret(0.8, 2.2, c.CREAM, c.CORAL)
    towers = tower.at(6, 0, front) + corner.at(14, 0, front) + corner.at(14, 0, -front)
    sign = props.board(8, 1.8, c.GOLD) + beam(11, 0.5, 0.3, c.WOOD) + plate(star(1), 0.3, c.GOLD).at(0, 1.8)
    model.part('Walls', _walls(model, width, depth, wall) + towers.both_sides())
    model.part('SignBoard', sign.at(0, 6.6, front))

    rug = patch(rounded(5.4, 22, 1.2, 2), c.WHITE, 0.06) + patch(rounded(4.6, 21.2, 0.9, 2), c.TEAL, 0.09)
    rug += patch(star(1.6), c.YELLOW, 0.12).at(z=7)
    model.ground(_floor(width, depth, 2, (c.WOOD_LIGHT, c.mix(c.WOOD_LIGHT, c.CREAM, 0.35))) + rug)

    _markers(model, front, [(x, z) for z in (7.5, 2.5, -2.5, -7.5) for x in (-5.5, 5.5, -10.5, 10.5)], 6.6)
    model.marker('LockPad', 0, 0, -6)
    model.marker('Spawn', 0, 0, 2)
    return model


def rival_base():
    model = Model()
    width, depth, front = 18, 18, 9

    def wall(length):  # As low as the home's, merlons and all.
        count = round(length / 3)
        merlon = block(1.3, 0.4, 0.9, c.STONE)
        return block(length, 0.75, 0.9, c.STONE).grounded() + join(
            merlon.at(length * ((i + 0.5) / count - 0.5), 0.75) for i in range(count))

    stone, tinted = [], []
    for x, z, radius, height in ((6, front, 1, 6.6), (9, -front, 1.1, 4)):
        stone.append(lathe([(radius * 1.2, 0), (radius, 1), (radius, height)], c.STONE, 8).grounded().at(x, 0, z))
        roof = lathe([(radius, 0), (radius * 1.55, 0), (radius * 0.55, 1.3), (0, 3.2)], c.WHITE, 8, False)
        tinted.append((roof.grounded() + props.pennant(c.WHITE).at(0, 2.7)).at(x, height, z))
    banner = decal([(-0.6, 5.4), (0.6, 5.4), (0.6, 2.6), (0, 2), (-0.6, 2.6)], c.WHITE, 1.08)
    tinted.append(banner.at(6, 0, front))
    sign = props.board(7, 1.6, c.STONE) + beam(11, 0.5, 0.3, c.WOOD_DARK)
    model.part('Walls', _walls(model, width, depth, wall) + join(stone).both_sides())
    model.part('SignBoard', sign.at(0, 6, front))
    rug = patch(rounded(5, 16, 1), c.WHITE, 0.06) + patch(rounded(4, 15, 0.7), c.darker(c.WHITE, 0.18), 0.09)
    model.part('Tint', join(tinted).both_sides())
    model.part('GroundTint', rug)  # Floor, like the ground, that the camera may come close to.
    model.ground(_floor(width, depth, 3, (c.mix(c.STONE, c.WHITE, 0.45), c.mix(c.STONE, c.WHITE, 0.25))))

    _markers(model, front, [(x, z) for z in (5, 0, -5) for x in (-5.5, 5.5)], 6)
    model.marker('LockPad', 0, 0, -5)
    model.marker('Spawn', 0, 0, 2)
    return model


def slot_pad():
    model = Model()
    profile = [(1.7, 0.03), (1.58, 0.13), (1.3, 0.13), (0, 0.1)]
    pad = lathe(profile, bands(c.darker(c.BLUE, 0.1), c.WHITE, c.SKY), 14, False)
    model.part('Ground_SlotPad', pad + patch(star(0.75), c.WHITE, 0.15))
    model.marker('Gizmit', y=0.12)
    model.marker('Label', 0, 0.5, 1.9, 180)
    return model


def lock_pad():
    model = Model()
    rim = lathe([(2, 0.03), (1.9, 0.18), (1.6, 0.18)], bands(c.NAVY, c.GOLD), 16, False)
    shackle = [(x, z + 0.2) for x, z in arc(0.6, 0.8, 6) + arc(0.34, 0.52, 6)[::-1]]
    padlock = patch(rounded(1.6, 1.15, 0.25, 2), c.WHITE).at(z=-0.38) + patch(shackle, c.WHITE)
    padlock += patch(circle(0.2, 8), c.INK, 0.03).at(z=-0.35)
    model.part('Rim', rim + padlock.turn(180).at(0, 0.27))
    model.part('Pad', lathe([(1.6, 0.18), (1.45, 0.24), (0, 0.24)], c.WHITE, 16, False))
    model.marker('Label', 0, 2.6, 0, 180)
    return model


def gate():
    model = Model()
    core = c.lighter(c.YELLOW, 0.4)
    bar = lathe([(0.16, 0.95 * i) for i in range(5)], c.WHITE, 4).paint(
        lambda point, _: core if abs(point.y - 1.9) < 0.1 else c.RED).glowing()
    rail = beam(ENTRANCE + 0.4, 0.3, 0.4, c.NAVY)
    model.part('Bars', join(bar.at(x - 4.5) for x in range(ENTRANCE)) + rail.at(0, 0.15) + rail.at(0, 3.8))
    model.solid('Gate', (-5.2, 5.2), (0, 4), (-0.5, 0.5))
    return model
