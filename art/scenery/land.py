"""What the worlds have in common: lawns, paving, rows of props, and the home's neighbourhood."""

from itertools import product
from math import atan2, degrees, dist

import colours as c
import nature
import props
from forms import join, patch

WALL_HEIGHT = 20
WALL_THICKNESS = 6
TILE = 64  # The engine culls by cells of about this size.
PAVER = 2
HOME = (0, 0, -46)  # The same in every world.
STALLS = ('Speed', 'Capacity', 'Sell', 'Gear', 'Shop')


def rectangle(x0, z0, x1, z1, colour, y=0.0):
    return patch([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], colour, y)


def lay(model, pieces):
    """Adds flat forms as ground nodes, one for each tile that they fall in."""
    tiles = {}
    for piece in pieces:
        x, _, z = (piece.points[0] + piece.points[2]) / 2
        tiles.setdefault((x // TILE, z // TILE), []).append(piece)
    for tile in tiles.values():
        model.ground(join(tile))


def chequer(xs, zs, colours, is_hidden=lambda x, z: False):
    """Mown squares over two ranges."""
    return [rectangle(x, z, x + xs.step, z + zs.step, colours[(i + j) % 2])
            for (i, x), (j, z) in product(enumerate(xs), enumerate(zs)) if not is_hidden(x, z)]


class Streets:
    """Paving over (x0, z0, x1, z1) rectangles with even corners, and the lawn round it."""

    def __init__(self, *rectangles):
        self.cells = sorted({cell for x0, z0, x1, z1 in rectangles
                             for cell in product(range(x0, x1, PAVER), range(z0, z1, PAVER))})
        self._paved = set(self.cells)

    def is_paved(self, x, z):
        return (x // PAVER * PAVER, z // PAVER * PAVER) in self._paved

    def _covers_square(self, x, z):
        return all(self.is_paved(x + dx, z + dz) for dx, dz in product((0, PAVER), repeat=2))

    def _kerbs(self, x, z):
        """Strips along a cell's open sides, each running on round a corner where there is one."""
        half, kerbs = 0.22, []
        for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if self.is_paved(x + dx * PAVER, z + dz * PAVER):
                continue
            mx, mz = x + (1 + dx) * PAVER / 2, z + (1 + dz) * PAVER / 2
            if dx:
                kerbs.append(rectangle(mx - half, z, mx + half, z + PAVER, c.WHITE, 0.06))
            else:
                left, right = (0 if self.is_paved(x + step, z) else half for step in (-PAVER, PAVER))
                kerbs.append(rectangle(x - left, mz - half, x + PAVER + right, mz + half, c.WHITE, 0.065))
        return kerbs

    def lay(self, model, xs, zs, random):
        pieces = chequer(xs, zs, c.LAWN, self._covers_square)
        for x, z in self.cells:
            tone = (x + z) // PAVER % 2 * 0.5 + random.uniform(0, 0.4)
            pieces += [rectangle(x, z, x + PAVER, z + PAVER, c.mix(*c.PAVING, tone), 0.03)] + self._kerbs(x, z)
        lay(model, pieces)


def row(model, make, start, end, length, *args):
    """Fills a line with props that lie along their own x and are `length` long."""
    count = max(1, round(dist(start, end) / length))
    stretch = dist(start, end) / count / length
    yaw = -degrees(atan2(end[1] - start[1], end[0] - start[0]))
    for i in range(count):
        x, z = (a + (b - a) * (i + 0.5) / count for a, b in zip(start, end))
        model.prop(make, x, z, *args, yaw=yaw, scale=(stretch, 1, 1))


def plant(model, random, make, x, z, *args, y=0, size=1.0):
    model.prop(make, x, z, *args, y=y, yaw=random.uniform(0, 360), scale=size * random.uniform(0.85, 1.2))


def any_tree(model, random, x, z, y=0, size=1.0):
    make, leaves = random.choice([(nature.tree, c.LEAVES)] * 3 + [(nature.pine, c.NEEDLES)] * 2
                                 + [(nature.tree, c.BLOSSOM), (nature.tree, c.AUTUMN)])
    plant(model, random, make, x, z, leaves, y=y, size=size)


def solid_tree(model, random, x, z, leaves):
    plant(model, random, nature.tree, x, z, leaves, size=1.15)
    model.pillar('Tree', x, z, 0.5)


def meadow(model, random, xs, zs, count, is_free):
    """Flowers and tufts, which nobody bumps into."""
    while count:
        x, z = random.uniform(*xs), random.uniform(*zs)
        if all(is_free(x + dx, z + dz) for dx, dz in product((-1, 1), repeat=2)):
            count -= 1
            if count % 5 < 2:
                plant(model, random, nature.flowers, x, z, random.choice((c.WHITE, c.PINK, c.RED)))
            else:
                plant(model, random, nature.tuft, x, z, c.LEAVES)


def cottage(model, random, x, z, yaw):
    colours = random.choice(((c.CREAM, c.RED), (c.lighter(c.PINK, 0.5), c.PURPLE),
                             (c.lighter(c.YELLOW, 0.5), c.BLUE), (c.WHITE, c.TEAL)))
    model.prop(props.house, x, z, *colours, yaw=yaw + random.uniform(-8, 8), scale=random.uniform(1, 1.25))


def hills(model, random, places):
    for x, z in places:
        radius = random.uniform(36, 46)
        model.prop(nature.hill, x, z, (c.GRASS, random.choice((c.GRASS_LIGHT, c.GREEN))),
                   yaw=random.uniform(0, 36), scale=(radius, random.uniform(20, 34), radius))


def outskirts(model, random, half_width, back, front):
    """The hedge on three sides of a village, its colliders, and the country beyond."""
    far = 96
    lay(model, chequer(range(-half_width - far, half_width + far, 32), range(back - far, back, 32), c.LAWN[:1] * 2))
    reach = half_width + WALL_THICKNESS
    model.barrier((-reach, reach), (back - WALL_THICKNESS, back + 1), WALL_HEIGHT)
    row(model, props.hedge, (-half_width - 1, back), (half_width + 1, back), 8)
    for x in range(-half_width + 8, half_width, 22):
        cottage(model, random, x, back - 13, 0)
        any_tree(model, random, x + 11, back - random.uniform(10, 16), size=1.4)
    for side in (-1, 1):
        edge = side * half_width
        outer = min(edge, edge + side * far)
        lay(model, chequer(range(outer, outer + far, 32), range(back, front, (front - back) // 2), c.LAWN[:1] * 2))
        model.barrier((edge - side, edge + side * WALL_THICKNESS), (back, front + WALL_THICKNESS), WALL_HEIGHT)
        row(model, props.hedge, (edge, back - 1), (edge, front), 8)
        for z in range(back + 6, front - 12, 24):
            cottage(model, random, edge + side * 13, z, -side * 90)
            any_tree(model, random, edge + side * random.uniform(8, 15), z + 12, size=1.4)
        any_tree(model, random, edge + side * 9, back - 8, size=1.7)
        hills(model, random, [(edge + side * 68, z) for z in range(back - 20, front, 42)])
    hills(model, random, [(x, back - 66) for x in range(-half_width - 30, half_width + 40, 46)])
    model.prop(props.windmill, -half_width + 14, back - 27, yaw=20, scale=1.3)


def home_and_stands(model):
    model.marker('Home', *HOME)
    model.marker('PlayerSpawn', HOME[0], 0, HOME[2] + 2)
    for x in (-34, -27, -20, 20, 27, 34):
        model.next_marker('Stand', x, 0, -38)


def near_home(x, z):
    return abs(x) < 15 and z < -33
