"""Static geometry in the game's own axes (y up, z forward), so that level plans read as they play.

A `Form` is a value: moving, turning or adding forms gives a new one. Wherever a colour is asked
for, a function of (band, segment) may be given instead, to paint stripes.
"""

from math import cos, pi, radians, sin, tau

from mathutils import Matrix, Vector

from kit.palette import darker, mix
from kit.shape import Face


class Form:
    def __init__(self, points=(), faces=()):
        self.points = [Vector(point) for point in points]
        self.faces = list(faces)

    def __add__(self, other):
        offset = len(self.points)
        moved = [f._replace(indices=[i + offset for i in f.indices]) for f in other.faces]
        return Form(self.points + other.points, self.faces + moved)

    def warp(self, move):
        return Form([move(point) for point in self.points], self.faces)

    def at(self, x=0, y=0, z=0):
        return self.warp(lambda point: point + Vector((x, y, z)))

    def turn(self, degrees, axis='Y'):
        matrix = Matrix.Rotation(radians(degrees), 3, axis)
        return self.warp(lambda point: matrix @ point)

    def sized(self, x, y=None, z=None):
        scale = Vector((x, x if y is None else y, x if z is None else z))
        return self.warp(lambda point: point * scale)

    def facing(self):
        """Tips the form over so that its top looks along +z."""
        return self.turn(90, 'X')

    def both_sides(self):
        """The form together with its mirror image in x."""
        flipped = [f._replace(indices=f.indices[::-1], colours=f.colours[::-1]) for f in self.faces]
        return self + Form(self.sized(-1, 1, 1).points, flipped)

    def around(self, count):
        return join(self.turn(360 * i / count) for i in range(count))

    def material(self, name):
        return Form(self.points, [face._replace(material=name) for face in self.faces])

    def glowing(self):
        return self.material('glow')

    def paint(self, recolour):
        """Recolours every corner by `recolour(point, colour)`."""
        return Form(self.points, [
            f._replace(colours=[recolour(self.points[i], c) for i, c in zip(f.indices, f.colours)])
            for f in self.faces])

    def _by_height(self, recolour):
        low, high = min(p.y for p in self.points), max(p.y for p in self.points)
        return self.paint(lambda p, colour: recolour(colour, (p.y - low) / (high - low)))

    def gradient(self, foot, top):
        return self._by_height(lambda _, height: mix(foot, top, height))

    def grounded(self, depth=0.22):
        """Darkens the form towards its foot, as light bouncing about would."""
        return self._by_height(lambda colour, height: darker(colour, depth * (1 - height)))


def join(forms):
    points, faces = [], []
    for form in forms:
        faces += [f._replace(indices=[i + len(points) for i in f.indices]) for f in form.faces]
        points += form.points
    return Form(points, faces)


def polygon(points, colour):
    return Form(points, [Face(list(range(len(points))), [colour] * len(points), False, 'palette')])


def loft(rings, colour, smooth=False, closed=True):
    """Skins equally long rings of points; a ring may collapse to a single place."""
    size = len(rings[0])
    points, indices = [], []
    for ring in rings:
        tip = all((Vector(point) - Vector(ring[0])).length < 1e-5 for point in ring)
        indices.append([len(points) + (0 if tip else i) for i in range(size)])
        points += ring[:1] if tip else ring
    faces = []
    for band, (low, high) in enumerate(zip(indices, indices[1:])):
        for i in range(size if closed else size - 1):
            j = (i + 1) % size
            corners = list(dict.fromkeys((low[i], low[j], high[j], high[i])))
            paint = colour(band, i) if callable(colour) else colour
            faces.append(Face(corners, [paint] * len(corners), smooth, 'palette'))
    return Form(points, faces)


def stripes(*colours):
    return lambda band, segment: colours[segment % len(colours)]


def bands(*colours):
    return lambda band, segment: colours[band % len(colours)]


# Outlines: lists of 2D points.

def circle(radius, sides=12):
    return [(radius * sin(tau * i / sides), radius * cos(tau * i / sides)) for i in range(sides)]


def rounded(width, depth, radius=0.0, steps=1):
    outline = []
    for quarter, (sx, sz) in enumerate(((1, 1), (1, -1), (-1, -1), (-1, 1))):
        for step in range(steps + 1 if radius else 1):
            angle = (quarter + step / steps) * pi / 2
            outline.append((sx * (width / 2 - radius) + radius * sin(angle),
                            sz * (depth / 2 - radius) + radius * cos(angle)))
    return outline


def star(radius, inner=0.5, tips=5):
    return [(x * (inner if i % 2 else 1), y * (inner if i % 2 else 1))
            for i, (x, y) in enumerate(circle(radius, tips * 2))]


def arc(radius_x, radius_y, steps, start=0, end=180):
    angles = [radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(radius_x * cos(angle), radius_y * sin(angle)) for angle in angles]


def _anticlockwise(outline):
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def level(outline, y):
    return [(x, y, z) for x, z in outline]


# Solids. Undersides that rest on the ground are left out.

def patch(outline, colour, y=0.0):
    """A flat shape lying on the ground."""
    return polygon(level(_anticlockwise(outline)[::-1], y), colour)


def decal(outline, colour, z=0.0):
    """A flat upright shape, seen from +z."""
    return polygon([(x, y, z) for x, y in _anticlockwise(outline)], colour)


def sheet(outline, colour):
    """A flat upright shape, seen from both sides."""
    points = [(x, y, 0) for x, y in _anticlockwise(outline)]
    return polygon(points, colour).at(z=0.01) + polygon(points[::-1], colour).at(z=-0.01)


def plate(outline, thickness, colour, edge=None):
    """An upright outline, extruded along z about its middle."""
    outline = _anticlockwise(outline)
    back, front = ([(x, y, side * thickness / 2) for x, y in outline] for side in (-1, 1))
    rim = loft([back, front], edge or darker(colour, 0.15))
    return rim + polygon(front, colour) + polygon(back[::-1], colour)


def block(width, height, depth, colour, bevel=0.0, top=None):
    """A box standing on y = 0."""
    outline = rounded(width, depth, bevel * 1.5)
    rings = [level(outline, 0), level(outline, height - bevel)]
    if bevel:
        rings.append(level(rounded(width - 2 * bevel, depth - 2 * bevel, bevel), height))
    return loft(rings, bands(colour, top or colour)) + polygon(rings[-1], top or colour)


def beam(width, height, depth, colour):
    """A closed box about its own middle."""
    return plate(rounded(width, height), depth, colour, colour)


def lathe(profile, colour, sides=10, smooth=True):
    """Spins (radius, y) points, listed from the foot upwards, about the y axis."""
    return loft([level(circle(radius, sides), y) for radius, y in profile], colour, smooth)


def post(radius, height, colour, sides=6):
    return lathe([(radius, 0), (radius, height)], colour, sides)


def drum(radius, height, colour, sides=12, top=None):
    return post(radius, height, colour, sides) + patch(circle(radius, sides), top or colour, height)


def ball(radius, colour, sides=8, rows=4):
    return lathe(arc(radius, radius, rows, -90, 90), colour, sides)


def dome(radius, height, colour, sides=8, rows=3):
    return lathe(arc(radius, height, rows, 0, 90), colour, sides)


def tube(path, radius, colour, sides=6, smooth=True):
    """A pipe along an upright path of (x, y) points."""
    path = [Vector((x, y, 0)) for x, y in path]
    rings = []
    for i, centre in enumerate(path):
        along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        across = along.cross(Vector((0, 0, 1)))
        rings.append([centre + across * a + Vector((0, 0, b)) for a, b in circle(radius, sides)])
    return loft(rings, colour, smooth)
