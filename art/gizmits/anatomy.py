"""What the creatures have in common: faces laid onto a body, limbs and trimmings."""

from collections import namedtuple
from math import cos, pi, sin

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit.palette import BLUSH, CORAL, INK, ORANGE, RED, WHITE, YELLOW, mix
from kit.rig import Rig
from kit.shape import join, polygons
from kit.solids import dome, lathe, loft, oval, plate, sphere, tube

GROUND = (0, 0, 0)


class Creature(namedtuple('Creature', 'shape bones clips')):
    """`bones` is as for Rig; `clips` is {name: (seconds, poses_at)}."""
    def stage(self, name):
        """Puts it in the scene and returns its rig."""
        rig = Rig(self.bones)
        rig.skin(name, self.shape)
        return rig


def paired(name, parent, joint):
    """Left and right bones, given the left joint."""
    x, y, z = joint
    return {name + 'L': (parent, (x, y, z)), name + 'R': (parent, (-x, y, z))}


def patch(outline, colour, bulge=0.012):
    """A front-facing fan with a raised middle, so that it can lie on a curved body."""
    middle = sum(map(Vector, outline), Vector((0, 0))) / len(outline)
    return loft([[(x, 0, z) for x, z in outline], [(middle.x, -bulge, middle.y)]], colour)


def stroke(points, width, colour=INK):
    """A front-facing line through (x, z) points running left to right, thinner at its ends."""
    points = [Vector(p) for p in points]
    last = len(points) - 1
    edges = []
    for i, point in enumerate(points):
        across = (points[min(i + 1, last)] - points[max(i - 1, 0)]).normalized().orthogonal()
        across *= width * (0.5 if 0 < i < last else 0.3)
        edges += [(x, 0, z) for x, z in (point - across, point + across)]
    return polygons(edges, [(i, i + 2, i + 3, i + 1) for i in range(0, 2 * last, 2)], colour)


def arc(width, depth, steps=5):
    """A U that hangs from (-width, 0) to (width, 0)."""
    return [(-width * cos(pi * i / steps), -depth * sin(pi * i / steps)) for i in range(steps + 1)]


class Surface:
    """The outside of a shape, on which features are laid."""
    def __init__(self, shape):
        self._tree = BVHTree.FromPolygons(shape.points, [f.indices for f in shape.faces])

    def lay(self, feature, x=0.0, z=0.0, lift=0.012):
        """Wraps a feature, modelled about the plane y = 0, onto the front at (x, z)."""
        def wrapped(point):
            hit = self._tree.ray_cast((point.x, -10, point.z), (0, 1, 0))[0]
            if hit is None:
                raise ValueError(f'the feature overhangs the body at x {point.x:.2f}, z {point.z:.2f}')
            return point.x, hit.y + point.y - lift, point.z

        return feature.move(x, 0, z).warp(wrapped)

    def stick(self, feature, near, lift=0.015):
        """Stands a front-facing feature on the surface's closest point to `near`."""
        point, normal, _, _ = self._tree.find_nearest(near)
        return feature.turn(x=-90).aim(normal).move(*(point + normal * lift))

    def eyes(self, x, z, size, iris, tall=1.25, whites=False):
        """Big glossy eyes on the Eyes bone. Whites suit a dark body."""
        def eye(side):
            pupil = dome((size, size * tall, size * 0.35), INK, 12, 2).turn(x=90).gradient(iris, INK, INK)
            pupil += plate(oval(size * 0.36, size * 0.4, 8), WHITE).move(-size * 0.28, -size * 0.38, size * tall * 0.38)
            pupil += plate(oval(size * 0.18, size * 0.18, 5), WHITE).move(size * 0.36, -size * 0.36, -size * tall * 0.4)
            if whites:
                pupil = pupil.scale(0.8).move(-side * size * 0.14, -0.02, 0) + patch(
                    oval(size * 1.1, size * tall * 1.08, 12), WHITE)
            return self.lay(pupil, side * x, z)

        return (eye(1) + eye(-1)).bind('Eyes')

    def cheeks(self, x, z, size=0.075, colour=BLUSH):
        return self.lay(patch(oval(size, size * 0.62, 8), colour), x, z).mirrored()

    def grin(self, z, width, depth):
        """An open mouth with a tongue."""
        tongue = [(x, height - depth * 0.62) for x, height in oval(width * 0.55, depth * 0.27, 6)]
        return self.lay(patch(arc(width, depth, 6) + [(0, -0.01)], INK), z=z) + self.lay(
            plate(tongue, CORAL), z=z, lift=0.032)

    def smile(self, z, width, depth, x=0.0):
        return self.lay(stroke(arc(width, depth), 0.032), x, z, lift=0.018)


def arm(shoulder, hand, colour, glove=None, thickness=0.04):
    """A stick arm ending in a ball."""
    return tube([shoulder, hand], thickness, colour, 4) + sphere(thickness * 2.3, glove or colour, 8, 5).move(*hand)


def paddle(root, tip, width, colour, sides=6):
    """A plump limb, ear or fin, open at the root where it enters the body."""
    root, tip = Vector(root), Vector(tip)
    return tube([root.lerp(tip, t) for t in (0, 0.5, 0.85, 1)], [width * 0.6, width, width * 0.7, 0], colour, sides)


def feet(x, colour, size=0.15, leg=0.0, leg_colour=None):
    """A pair of shoes on FootL and FootR, with legs of the height given that reach up to Body."""
    shoe = dome((size, size * 1.4, size), colour, 8, 3).gradient(mix(colour, INK, 0.2), colour)
    shoe += polygons(shoe.points[:8], [range(8)[::-1]], mix(colour, INK, 0.4), smooth=False)
    foot = shoe.move(x, -size * 0.45).bind('FootL')
    if leg:
        foot += tube([(x, 0, size / 2), (x, 0, leg)], 0.045, leg_colour or colour,
                     4).bend('FootL', 'Body', size / 2, leg)
    return foot.mirrored()


def leaf(length, width, colour):
    """A folded leaf that stands on its stalk end."""
    rings = [[(0, -w * 0.35, z), (w, 0, z), (0, w * 0.2, z), (-w, 0, z)]
             for w, z in ((width, length * 0.33), (width * 0.8, length * 0.68))]
    return loft([[GROUND], *rings, [(0, 0, length)]], colour).gradient(mix(colour, INK, 0.2), mix(colour, YELLOW, 0.25))


def flower(radius, colour, heart=YELLOW):
    """Five cupped petals, facing the front."""
    petal = polygons([GROUND, (0.38, -0.21, 0.7), (0.2, -0.3, 1), (-0.2, -0.3, 1), (-0.38, -0.21, 0.7)], [range(5)],
                     colour)
    petals = join(petal.two_sided().turn(y=72 * i) for i in range(5))
    return (petals + patch(oval(0.33, 0.33, 6), heart, 0.15).move(y=-0.16)).scale(radius)


def flame(radius, height, sides=6):
    profile = [(0, 0), (radius * 0.85, height * 0.14), (radius, height * 0.36), (radius * 0.45, height * 0.7),
               (0, height)]
    licking = lathe(profile, ORANGE, sides).warp(lambda p: p + Vector((radius * 0.6 * (p.z / height)**3, 0, 0)))
    return licking.gradient(WHITE, YELLOW, YELLOW, ORANGE, RED)


def ruffled(shape, sides, is_ruffled, out=0.0, up=0.0):
    """Pushes every other point of a lathed shape out and up, among those that pass the test."""
    def pushed(point):
        step = round(Vector((0, -1)).angle(point.xy, 0) * sides / (2 * pi))
        if step % 2 == 0 and is_ruffled(point):
            return point.x * (1 + out), point.y * (1 + out), point.z + up
        return point

    return shape.warp(pushed)
