"""The day world's long run: a canyon in three stretches, with shelters cut into both sides."""

from collections import namedtuple
from math import atan2, degrees, sin

import colours as c
import land
import nature
import props
from forms import arc, bands, decal, join, lathe, loft, patch, plate, polygon, rounded, star, tube
from pieces import RUN_HALF_WIDTH as HALF, chevron

START, END = 46, 646
STRETCH_LENGTH = 200
BAY = 50  # Each bay has one shelter a side, half way along.
SHELTER_WIDTH, SHELTER_DEPTH = 14, 14
CLIFF = 12  # Length of wall that one block makes.
CLIFF_HEIGHT = 6
# Rubble keeps bodies this far off the crags, so that a camera behind whoever leans on it stays in the open.
FOOT = 2.5
SCREE = 4  # Metres of rubble that one piece makes.
BACK_FACE = HALF + SHELTER_DEPTH - 0.45  # Of the crag at the back of a shelter.
EDGE_FACE = 0.3  # The crags along the town's edge and at the run's end stand this far short of their lines.
TOWN_SIDE = 63  # Where the town's hedge stops bodies, along the crags.
TOWN_EDGE = START - EDGE_FACE - FOOT  # Where the town's ground ends under the crags.

Stretch = namedtuple('Stretch', 'name colour lawn trail stone leaves flower trees boxes')
STRETCHES = (
    Stretch('Common', c.COMMON, c.LAWN, c.SAND, c.mix(c.WOOD_LIGHT, c.TERRACOTTA, 0.25), c.LEAVES, c.WHITE,
            ((nature.tree, c.LEAVES), (nature.pine, c.NEEDLES), (nature.tree, c.AUTUMN)), 10),
    Stretch('Rare', c.RARE, c.RARE_LAWN, c.SAND_LIGHT, c.mix(c.BLUE, c.STONE_LIGHT, 0.5), c.FROST, c.WHITE,
            ((nature.pine, c.FROST), (nature.toadstool, c.BLUE), (nature.crystals, c.FROST)), 8),
    Stretch('Epic', c.EPIC, c.EPIC_LAWN, c.lighter(c.GOLD, 0.3), c.mix(c.PURPLE, c.PINK, 0.4), c.HEATHER, c.GOLD,
            ((nature.tree, c.GILT), (nature.toadstool, c.MAGENTA), (nature.crystals, c.GILT)), 6),
)

SHIELD = [(0, 1.1), (0.45, 0.85), (0.95, 0.8), (0.9, -0.1), (0.55, -0.75), (0, -1.15), (-0.55, -0.75), (-0.9, -0.1),
          (-0.95, 0.8), (-0.45, 0.85)]
TICK = [(0.58, 0.05), (0.36, 0.27), (0.14, 0.02), (-0.38, 0.56), (-0.6, 0.34), (0.14, -0.44)]


def shield():
    face = decal(SHIELD, c.TEAL, 0.15).sized(0.82, 0.82, 1) + decal(TICK, c.WHITE, 0.19).sized(0.9, 0.9, 1)
    return plate(SHIELD, 0.2, c.WHITE) + (face + face.turn(180)).glowing()


def _canopy():
    """A striped awning over the alcove, above the cliffs, with a shield on each gable to be seen along the run."""
    front, back, low, high = -1.2, -SHELTER_DEPTH + 0.6, 8.2, 11.8
    span, middle, reach = SHELTER_WIDTH / 2 + 0.6, (front + back) / 2, (front - back) / 2
    profile = [(middle + reach * z, low + (high - low) * y) for z, y in arc(1, 1, 10)]

    def gable(x):
        return [(x, y, z) for z, y in profile]

    roof = loft([gable(span), gable(-span)], lambda _, segment: (c.TEAL, c.WHITE)[segment % 2])
    lining = loft([gable(-span), gable(span)], lambda _, segment: c.darker((c.TEAL, c.MINT)[segment % 2], 0.2))
    ends = join(polygon(gable(x), c.WHITE) + polygon(gable(x)[::-1], c.WHITE) for x in (-span, span))
    valance = join(decal(arc(span / 5, 0.9, 4, 180, 360), (c.TEAL, c.WHITE)[i % 2], 0.02)
                   .at(span * (2 * i + 1) / 5 - span, low + 0.05, front) for i in range(5))
    badges = join(shield().sized(2.3).turn(90).at(side * (span + 0.15), low + 1.5, middle) for side in (-1, 1))
    return roof + lining + ends + valance + badges


def shelter_posts():
    """The mouth of a shelter that opens to +z; its shields and awning stand out to be seen along the run."""
    pole = lathe([(0.4, 1.5 * i) for i in range(5)] + [(0, 7.4)], bands(c.TEAL, c.WHITE), 6)
    sign = shield().sized(1.6).turn(90).at(0, 7.6, 0.3)
    return join((pole + sign).at(side * (SHELTER_WIDTH / 2 - 0.6), 0, -0.3) for side in (-1, 1)) + _canopy()


def _shelter_floor():
    floor = patch(rounded(SHELTER_WIDTH + 4, SHELTER_DEPTH + 2), c.MINT).at(z=-SHELTER_DEPTH / 2 - 1)
    stripe = (SHELTER_WIDTH - 2 * FOOT) / 5
    sill = join(patch(rounded(stripe, 1), (c.TEAL, c.WHITE)[i % 2], 0.03).at(stripe * (i - 2), 0, -0.5)
                for i in range(5))
    emblem = patch(SHIELD, c.WHITE, 0.03).sized(3.4, 1, 3.4) + patch(SHIELD, c.TEAL, 0.06).sized(2.9, 1, 2.9)
    emblem += patch(TICK, c.WHITE, 0.12).sized(-3, 1, 3)
    arrows = join(chevron(c.WHITE, 0.03).sized(1.6, 1, 1.2).turn(180).at(z=z) for z in (2, 4.2))
    return floor + sill + emblem.turn(180).at(z=-6) + arrows


def _cliff(model, random, stretch, x, z, height=1.0, width=1.0):
    height *= random.uniform(0.95, 1.35)
    model.prop(nature.cliff, x, z, stretch.stone, stretch.lawn, yaw=random.choice((0, 180)),
               scale=(width, height, 1))
    if random.random() < 0.75:
        make, colours = random.choice(stretch.trees)
        land.plant(model, random, make, x + random.uniform(-3, 3), z + random.uniform(-3, 3), colours,
                   y=CLIFF_HEIGHT * height, size=1.25)


def _scree(model, stone, a, b, out):
    """Rubble along the foot of a crag whose face runs from a to b, (x, z) points, spilling out to `out`."""
    yaw = degrees(atan2(*out))
    along = (out[1], -out[0])
    start, end = sorted((a, b), key=lambda p: p[0] * along[0] + p[1] * along[1])
    length = abs((end[0] - start[0]) * along[0] + (end[1] - start[1]) * along[1])
    pieces = max(1, round(length / SCREE))
    for i in range(pieces):
        x, z = (start[k] + (end[k] - start[k]) * i / pieces for k in (0, 1))
        model.prop(nature.scree, x, z, stone, SCREE, FOOT, i % 4, yaw=yaw,
                   scale=(length / pieces / SCREE, 1, 1))


def _shelter(model, random, stretch, side, z):
    back = HALF + SHELTER_DEPTH
    model.ground(_shelter_floor().turn(-side * 90).at(side * HALF, 0, z))
    model.prop(shelter_posts, side * HALF, z, yaw=-side * 90)
    model.next_marker('Shelter', side * (HALF + 7), 0, z, -side * 90)
    model.prop(nature.cliff, side * (back + 2.8), z, stretch.stone, stretch.lawn, scale=(0.5, 1.2, 1.9))
    mouth, face = SHELTER_WIDTH / 2, side * BACK_FACE
    _scree(model, stretch.stone, (face, z - mouth), (face, z + mouth), (-side, 0))
    for end in (-1, 1):
        _scree(model, stretch.stone, (side * (HALF - FOOT), z + end * mouth), (face, z + end * mouth), (0, -end))


def _trail(stretch, z0):
    def edges(z):
        middle, half = 3.5 * sin((z - START) * 0.0628), 4.5 + 0.6 * sin(z * 0.21)
        return (middle - half, z), (middle + half, z)

    return [patch([*edges(z), *edges(z + 5)[::-1]], c.lighter(stretch.trail, 0.25 * (z % 2)), 0.03)
            for z in range(z0, z0 + BAY, 5)]


def _bay(model, random, stretch, z0):
    verges = [land.rectangle(side * HALF, z, side * (HALF + 16), z + 16, stretch.lawn[0])
              for side in (-1, 1) for z in (z0, z0 + BAY - 16)]
    lawn = land.chequer(range(-HALF, HALF, 6), range(z0, z0 + BAY, 5), stretch.lawn)
    land.lay(model, lawn + _trail(stretch, z0) + verges)
    for side in (-1, 1):
        _shelter(model, random, stretch, side, z0 + BAY / 2)
        for z in (z0, z0 + 11.6, z0 + BAY - 11.6):
            if z > START:
                _cliff(model, random, stretch, side * (HALF + 8.3), z, width=1.3)
        first = z0 == START
        ahead = z0 + BAY / 2 - SHELTER_WIDTH / 2
        _scree(model, stretch.stone, (side * HALF, z0 - FOOT if first else z0), (side * HALF, ahead + FOOT), (-side, 0))
        last = z0 + BAY >= END
        behind = z0 + BAY / 2 + SHELTER_WIDTH / 2
        _scree(model, stretch.stone, (side * HALF, behind - FOOT), (side * HALF, END if last else z0 + BAY), (-side, 0))
        for z in (z0 + random.uniform(5, 15), z0 + random.uniform(35, 45)):
            make, colours = random.choice(((nature.bush, stretch.leaves), (nature.rock, c.STONE_LIGHT)))
            land.plant(model, random, make, side * (HALF - 0.1), z, colours)
        model.prop(nature.hill, side * random.uniform(80, 90), z0 + 40, stretch.lawn,
                   scale=(38, random.uniform(26, 40), 42))
    for _ in range(6):
        x = random.choice((-1, 1)) * random.uniform(10, 19)
        land.plant(model, random, nature.tuft, x, z0 + random.uniform(3, BAY), stretch.leaves, size=1.3)
        land.plant(model, random, nature.flowers, -x, z0 + random.uniform(3, BAY), stretch.flower, size=1.2)


def _gateway(model, stretch, z, stars):
    """A rainbow of the stretch's colour, high enough for the tallest wave."""
    bow = tube(arc(HALF + 0.3, 15, 18), 1.1, bands(stretch.colour, c.GOLD if stretch.name == 'Epic' else c.WHITE), 6)
    crown = join(plate(star(1.5), 0.6, c.GOLD).at(3.4 * (i - (stars - 1) / 2), 3.6) for i in range(stars))
    sign = props.board(16, 3.6, stretch.colour) + crown
    model.part(f'Arch{stretch.name}', bow + sign.at(0, 13, -1.3), (0, 0, z))
    model.marker(f'Sign{stretch.name}', 0, 13, z - 1.6)


def _line(model, z, colours, rows):
    """A chequered band across the run, centred on z."""
    model.ground(join(land.rectangle(x, z - rows + 2 * j, x + 2, z - rows + 2 * j + 2, colours[(x // 2 + j) % 2], 0.09)
                      for x in range(-HALF, HALF, 2) for j in range(rows)))


def _prizes(model, stretch, z0):
    mat = lathe([(2.9, 0.06), (2.5, 0.06), (0, 0.06)], bands(c.GOLD, c.CREAM), 12)
    spacing = (STRETCH_LENGTH - 36) / (stretch.boxes - 1)
    for i in range(stretch.boxes):
        x, z = (-13, 15, -16, 12, -14, 16)[i % 6], round(z0 + 18 + spacing * i)
        model.next_marker(f'Box{stretch.name}', x, 0, z, 180)
        model.ground(mat.at(x, 0, z))
    for z in (z0 + 50, z0 + 150):
        model.next_marker('FreePoint', 0, 0, z, 180)


def _colliders(model):
    """Walls where the rubble at the crags' feet ends."""
    tall, back = (0, land.WALL_HEIGHT), HALF + SHELTER_DEPTH
    model.solid('Floor', (-back, back), (-4, 0), (START, END))
    end = END - EDGE_FACE - FOOT
    model.solid('Wall', (-back, back), tall, (end, END + land.WALL_THICKNESS))
    mouths = [z + BAY / 2 for z in range(START, END, BAY)]
    starts = [TOWN_EDGE] + [z + SHELTER_WIDTH / 2 - FOOT for z in mouths]
    ends = [z - SHELTER_WIDTH / 2 + FOOT for z in mouths] + [end]
    for side in (-1, 1):
        model.solid('Wall', (side * (BACK_FACE - FOOT), side * (back + land.WALL_THICKNESS)), tall, (START, END))
        for span in zip(starts, ends):
            model.solid('Wall', (side * (HALF - FOOT), side * back), tall, span)


def _ends(model, random):
    common, _, epic = STRETCHES
    for side in (-1, 1):
        for x in range(HALF, 130, CLIFF):
            _cliff(model, random, common, side * (x + 6.4), START + 6.2)
        _cliff(model, random, epic, side * (HALF + 6.4), END)
        _scree(model, common.stone, (side * (HALF - FOOT), START - EDGE_FACE), (side * TOWN_SIDE, START - EDGE_FACE),
               (0, -1))
    for x in range(-HALF, HALF + 1, CLIFF):
        _cliff(model, random, epic, x, END + 6.2, 1.8)
    _scree(model, epic.stone, (-HALF, END - EDGE_FACE), (HALF, END - EDGE_FACE), (0, -1))
    model.prop(nature.crystals, 0, END + 14, c.GILT, y=10, scale=6)
    model.ground(land.rectangle(-40, END, 40, END + 8, epic.lawn[0]))


def add(model, random):
    for number, stretch in enumerate(STRETCHES):
        z0 = START + number * STRETCH_LENGTH
        for z in range(z0, z0 + STRETCH_LENGTH, BAY):
            _bay(model, random, stretch, z)
        _gateway(model, stretch, z0, number + 1)
        _line(model, z0, (c.RED if z0 == START else c.darker(stretch.colour), c.WHITE), 2)
        _prizes(model, stretch, z0)
    _ends(model, random)
    _colliders(model)
    model.marker('RunLine', 0, 0, START)
    model.marker('WaveStart', 0, 0, END - 2)
    model.marker('WaveEnd', 0, 0, START + 8)
    model.marker('Monster', 0, 0, START + 130, 180)
    model.marker('PortalRun', BACK_FACE - FOOT - 1, 0, START + STRETCH_LENGTH + BAY / 2, -90)
