"""Coloured, weighted polygons. Every method returns a new shape, and `+` joins shapes."""

from collections import namedtuple
from math import radians

from mathutils import Euler, Matrix, Vector, geometry

from .palette import mix

Face = namedtuple('Face', 'indices colours smooth material')

LINING_GAP = 0.001


def rotation(x=0, y=0, z=0):
    """Degrees about X, then Y, then Z."""
    return Euler((radians(x), radians(y), radians(z))).to_matrix().to_4x4()


def other_side(bone):
    """Swaps the L or R that ends a bone's name."""
    return bone[:-1] + {'L': 'R', 'R': 'L'}.get(bone[-1], bone[-1])


def join(shapes):
    points, faces, weights = [], [], []
    for shape in shapes:
        faces += [f._replace(indices=[i + len(points) for i in f.indices]) for f in shape.faces]
        points += shape.points
        weights += shape.weights
    return Shape(points, faces, weights)


def polygons(points, faces, colour, smooth=True):
    """A shape from points and lists of indices, counter-clockwise as seen from outside."""
    return Shape(points, [Face(list(f), [colour] * len(f), smooth, 'palette') for f in faces])


class Shape:
    def __init__(self, points=(), faces=(), weights=None):
        self.points = [Vector(p) for p in points]
        self.faces = list(faces)
        self.weights = weights or [{} for _ in self.points]

    def __add__(self, other):
        return join([self, other])

    @property
    def triangles(self):
        return sum(len(f.indices) - 2 for f in self.faces)

    def centre_of(self, face):
        return sum((self.points[i] for i in face.indices), Vector()) / len(face.indices)

    def _with_faces(self, faces):
        return Shape(self.points, faces, self.weights)

    # Placing

    def warp(self, function):
        """Moves each point p to function(p)."""
        return Shape([function(p.copy()) for p in self.points], self.faces, self.weights)

    def transform(self, matrix):
        moved = self.warp(lambda p: matrix @ p)
        return moved.inside_out() if matrix.determinant() < 0 else moved

    def move(self, x=0, y=0, z=0):
        return self.transform(Matrix.Translation((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transform(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def aim(self, direction):
        """Turns +Z to point along the direction."""
        return self.transform(Vector((0, 0, 1)).rotation_difference(Vector(direction)).to_matrix().to_4x4())

    def mirrored(self):
        """This shape and its image across X, which is bound to the bones of the other side."""
        image = self.scale(-1, 1, 1)
        image.weights = [{other_side(bone): w for bone, w in weights.items()} for weights in self.weights]
        return self + image

    def around(self, count):
        """Copies spread evenly around Z."""
        return join(self.turn(z=360 * i / count) for i in range(count))

    # Faces

    def inside_out(self):
        def reverse(corners):
            return corners[:1] + corners[:0:-1]  # Keeps the first corner, and so a quad's diagonal.
        return self._with_faces(f._replace(indices=reverse(f.indices), colours=reverse(f.colours)) for f in self.faces)

    def two_sided(self):
        """Adds a lining just behind the faces; were it on them, portraits would be speckled."""
        normals = [Vector() for _ in self.points]
        for face in self.faces:
            for i in face.indices:
                normals[i] += geometry.normal([self.points[j] for j in face.indices])
        lining = [p - n.normalized() * LINING_GAP for p, n in zip(self.points, normals)]
        return self + Shape(lining, self.faces, self.weights).inside_out()

    def without(self, is_hidden):
        """Drops the faces for whose centre is_hidden(centre) holds."""
        return self._with_faces(f for f in self.faces if not is_hidden(self.centre_of(f)))

    def flat(self):
        return self._with_faces(f._replace(smooth=False) for f in self.faces)

    def smooth(self):
        return self._with_faces(f._replace(smooth=True) for f in self.faces)

    def material(self, name):
        """One of 'palette', 'glow', 'glass' and 'water'."""
        return self._with_faces(f._replace(material=name) for f in self.faces)

    # Colour

    def tint(self, function):
        """Recolours each corner with function(point, present colour)."""
        return self._with_faces(
            f._replace(colours=[function(self.points[i], c) for i, c in zip(f.indices, f.colours)])
            for f in self.faces)

    def paint(self, colour):
        return self.tint(lambda point, old: colour)

    def paint_faces(self, function):
        """Crisp patches: each face takes function(centre), or keeps its colours if that is None."""
        def painted(face):
            colour = function(self.centre_of(face))
            return face._replace(colours=[colour] * len(face.indices)) if colour else face
        return self._with_faces(map(painted, self.faces))

    def gradient(self, *colours, axis=2):
        """Blends through the colours from the shape's low end to its high end."""
        low, high = min(p[axis] for p in self.points), max(p[axis] for p in self.points)

        def blend(point, old):
            position = (point[axis] - low) / (high - low) * (len(colours) - 1)
            step = min(int(position), len(colours) - 2)
            return mix(colours[step], colours[step + 1], position - step)
        return self.tint(blend)

    # Skinning

    def weigh(self, function):
        """Gives each point the {bone: weight} of function(point)."""
        return Shape(self.points, self.faces, [function(p) for p in self.points])

    def bind(self, bone):
        """Binds whatever is still unbound rigidly to the bone."""
        return Shape(self.points, self.faces, [w or {bone: 1.0} for w in self.weights])

    def bend(self, first, second, start, end, axis=2):
        """Blends from the first bone at `start` to the second at `end` along an axis."""
        def blend(point):
            t = min(max((point[axis] - start) / (end - start), 0.0), 1.0)
            return {first: 1 - t, second: t}
        return self.weigh(blend)
