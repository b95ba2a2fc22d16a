"""One .glb file under construction: its parts, repeated props, markers and colliders."""

from collections import Counter, namedtuple
from functools import lru_cache

from kit import scene
from kit.shape import Shape

BARRIER_HEIGHT = 3.2  # Twice a jump.

Node = namedtuple('Node', 'name form position yaw scale')


def to_blender(point):
    return -point[0], -point[2], point[1]


def _to_shape(form):
    # Changing hands mirrors the form, so each face's corners are reversed.
    faces = [f._replace(indices=f.indices[::-1], colours=f.colours[::-1]) for f in form.faces]
    return Shape([to_blender(point) for point in form.points], faces)


@lru_cache(None)
def _shared_form(make, *args):
    return make(*args)


class Model:
    """Positions are game metres; yaw is in degrees, 0 facing +z and 90 facing +x."""

    def __init__(self):
        self.nodes = []
        self._counts = Counter()

    def _numbered(self, stem):
        self._counts[stem] += 1
        return f'{stem}_{self._counts[stem] - 1:02}'

    def part(self, name, form, position=(0, 0, 0)):
        self.nodes.append(Node(name, form, position, 0, (1, 1, 1)))

    def ground(self, form):
        self.part(self._numbered('Ground'), form)

    def prop(self, make, x, z, *args, y=0, yaw=0, scale=1):
        """Places `make(*args)`; all props made alike share one mesh."""
        name = self._numbered(make.__name__.title().replace('_', ''))
        scale = scale if isinstance(scale, tuple) else (scale,) * 3
        self.nodes.append(Node(name, _shared_form(make, *args), (x, y, z), yaw, scale))

    def marker(self, name, x=0, y=0, z=0, yaw=0, half_size=(1, 1, 1)):
        self.nodes.append(Node(name, None, (x, y, z), yaw, half_size))

    def next_marker(self, stem, *place):
        self.marker(self._numbered(stem), *place)

    def solid(self, kind, xs, ys, zs):
        """A box collider over three (from, to) spans."""
        centre = [(a + b) / 2 for a, b in (xs, ys, zs)]
        half_size = [abs(b - a) / 2 for a, b in (xs, ys, zs)]
        self.marker(self._numbered(f'Solid_{kind}'), *centre, half_size=half_size)

    def pillar(self, kind, x, z, radius, height=BARRIER_HEIGHT):
        self.solid(kind, (x - radius, x + radius), (0, height), (z - radius, z + radius))

    def barrier(self, xs, zs, height=BARRIER_HEIGHT):
        """A collider for a low wall or fence, taller than it looks so that nobody jumps it."""
        self.solid('Barrier', xs, (0, height), zs)

    def add_to_scene(self, parent=None):
        """Makes the Blender objects, and returns them by node name."""
        meshes, objects = {}, {}
        for name, form, position, yaw, scale in self.nodes:
            place = (to_blender(position), (0, 0, -yaw), parent)
            if form and form not in meshes:
                made = scene.add_mesh(name, _to_shape(form), *place)
                meshes[form] = made.data
            else:
                made = scene.add_object(name, meshes.get(form), *place)
            made.scale = (scale[0], scale[2], scale[1])
            objects[name] = made
        return objects
