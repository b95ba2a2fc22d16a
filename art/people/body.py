"""The parts that people are assembled from. Head parts are modelled about the head's centre."""

from math import cos, pi, sin

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit.palette import BLUSH, CRIMSON, INK, WHITE, darker, mix
from kit.shape import Shape, join, polygons, rotation
from kit.solids import lathe, oval, sphere, tube
from skeleton import ARM_SPREAD, FOREARM, REST, SHOULDER, UPPER_ARM

HEAD_HEIGHT = 1.47
HEAD_RADII = (0.38, 0.35, 0.33)
LIMB_SIDES = 8


def on_head(shape):
    return shape.move(z=HEAD_HEIGHT).bind('Head')


def on_torso(shape):
    def weights(point):
        upper = min(max((point.z - 0.8) / 0.2, 0), 1)
        lower = min(max((0.8 - point.z) / 0.16, 0), 1)
        return {'Hips': lower, 'Spine': 1 - upper - lower, 'Chest': upper}
    return shape.weigh(weights)


def banded(rows, sides):
    """A lathe from (radius, z, colour) rows, bottom to top; each colour reaches up to the next row."""
    shape = lathe([row[:2] for row in rows], WHITE, sides)
    return Shape(shape.points, [face._replace(colours=[rows[i // sides][2]] * len(face.indices))
                                for i, face in enumerate(shape.faces)])


def stamp(surface, outline, colour, x=0.0, z=0.0, layer=0, behind=False):
    """A convex outline printed on the front of a shape, or on its back. Higher layers lie on top."""
    tree = BVHTree.FromPolygons(surface.points, [face.indices for face in surface.faces])
    outward = Vector((0, 1 if behind else -1, 0))
    centre = tuple(sum(axis) / len(outline) for axis in zip(*outline))
    source = Vector((x + 1e-4, 0, z + 2e-4)) + outward * 2  # a ray exactly along a seam slips through it
    points = [tree.ray_cast(source + Vector((u, 0, v)), -outward)[0] + outward * (0.012 + 0.007 * layer)
              for u, v in [centre, *outline]]
    fan = polygons(points, [(0, i + 1, (i + 1) % len(outline) + 1) for i in range(len(outline))], colour)
    return fan.inside_out() if behind else fan


def bar(width, height, slant=0.0):
    """A rectangular outline with these half sizes, its outer end raised by `slant`."""
    return [(-width, -height - slant), (width, slant - height), (width, height + slant), (-width, height - slant)]


def bowl(width, depth, steps=6):
    """The lower half of an oval."""
    return [(-width * cos(pi * i / steps), -depth * sin(pi * i / steps)) for i in range(steps + 1)]


def torso(trousers, belt, shirt, stripe=None, belly=0.0, sides=12):
    stripe = stripe or shirt
    rows = [(0, 0.49, trousers), (0.22, 0.53, trousers), (0.28 + belly * 0.6, 0.66, belt), (0.29 + belly, 0.73, shirt),
            (0.29 + belly, 0.82, stripe), (0.28 + belly * 0.8, 0.91, shirt), (0.265 + belly * 0.4, 1.0, stripe),
            (0.235, 1.09, shirt), (0.11, 1.18, shirt)]
    return banded(rows, sides).scale(1, 0.84, 1)


def arms(sleeve, forearm, hand, cuff=None, girth=1.0, sides=LIMB_SIDES):
    wrist = UPPER_ARM + FOREARM
    cuff_radius = 0.092 if cuff else 0.066
    limb = banded([(0.05, 0.06 - wrist, cuff or forearm), (cuff_radius, 0.1 - wrist, cuff or forearm),
                   (0.072, 0.16 - wrist, forearm), (0.078, -UPPER_ARM, sleeve), (0.098, -0.04, sleeve),
                   (0.075, 0.05, sleeve), (0, 0.085, sleeve)], sides).scale(girth, girth, 1)

    def weights(point):
        if point.z < -UPPER_ARM - 0.02:
            return {'HandL': 1}
        return {'ForearmL': 0.7, 'UpperArmL': 0.3} if point.z < -0.1 else {'UpperArmL': 1}
    fist = sphere((0.108, 0.118, 0.115), hand, sides, 5) + sphere((0.05, 0.055, 0.06), hand, 6, 4).move(-0.03, -0.085,
                                                                                                        0.005)
    arm = limb.weigh(weights) + fist.move(z=-wrist).bind('HandL')
    return arm.turn(y=-ARM_SPREAD).move(*SHOULDER).mirrored()


def legs(thigh, shin, shoe, sole, sock=None, girth=1.0, sides=LIMB_SIDES):
    limb = banded([(0.08, 0.14, sock or shin), (0.085, 0.26, shin), (0.088, 0.35, thigh), (0.112, 0.38, thigh),
                   (0.125, 0.62, thigh)], sides).scale(girth, girth, 1)

    def weights(point):
        if point.z < 0.3:
            return {'ShinL': 1} if point.z > 0.2 else {'ShinL': 0.5, 'FootL': 0.5}
        return {'ThighL': 0.4, 'ShinL': 0.6} if point.z < 0.5 else {'ThighL': 0.6, 'Hips': 0.4}
    boot = banded([(0, 0, sole), (0.12, 0, sole), (0.128, 0.05, shoe), (0.108, 0.14, shoe), (0.06, 0.2, shoe),
                   (0, 0.21, shoe)], sides)
    boot = boot.warp(lambda p: Vector((p.x, p.y * 1.5 - 0.06 + p.z * 0.2, p.z))).bind('FootL')
    return (limb.weigh(weights) + boot).move(x=REST['ThighL'].x).mirrored()


def skull(skin, sides=16, rings=10):
    return sphere(HEAD_RADII, skin, sides, rings)


def shell(colour, tilt, size=1.08, sides=14):
    """Hair or a hood: half a ball around the skull, tipped back by `tilt` degrees."""
    profile = [(0.85, -0.08), (1, -0.05), (0.96, 0.3), (0.78, 0.64), (0.44, 0.91), (0, 1)]
    return lathe(profile, colour, sides).turn(x=-tilt).scale(*HEAD_RADII).scale(size)


def uncovered(head, tilt):
    """The skull without the faces that a `shell` of this tilt hides."""
    crown = rotation(x=-tilt) @ Vector((0, 0, 1))
    return head.without(lambda centre: centre.normalized().dot(crown) > 0.2)


def ears(skin):
    return sphere((0.055, 0.045, 0.075), skin, 6, 4).move(0.38, -0.03, -0.05).mirrored()


def nose(skin, size=0.045):
    return sphere((size * 1.15, size, size * 0.9), mix(skin, BLUSH, 0.4), 7, 4).move(0, -0.35, -0.065)


def eyes(head, iris, brow, z=0.02):
    """Wide, friendly eyes under raised brows."""
    eye = join([stamp(head, oval(0.07, 0.086, 12), WHITE, 0.135, z),
                stamp(head, oval(0.051, 0.067, 10), iris, 0.127, z - 0.003, 1),
                stamp(head, oval(0.034, 0.047, 8), INK, 0.125, z, 2),
                stamp(head, bar(0.052, 0.013, -0.009), brow, 0.14, z + 0.118)])
    return eye.mirrored() + join(stamp(head, oval(0.018, 0.02, 6), WHITE, x - 0.016, z + 0.027, 3)
                                 for x in (-0.127, 0.127))


def cheeks(head, skin):
    return stamp(head, oval(0.045, 0.028, 8), mix(skin, BLUSH, 0.7), 0.22, -0.105).mirrored()


def smile(head, width=0.085, z=-0.135):
    return join([stamp(head, bowl(width, 0.08), darker(CRIMSON, 0.55), 0, z),
                 stamp(head, bar(width * 0.72, 0.01), WHITE, 0, z - 0.012, 1),
                 stamp(head, oval(width * 0.45, 0.016, 6), BLUSH, 0, z - 0.057, 1)])


def tuft(root, tip, radius, colour, sides=5):
    """A plump, pointed lock of hair, or a horn, or a knot's loose end."""
    root, tip = Vector(root), Vector(tip)
    return tube([root, root.lerp(tip, 0.45), tip], [radius * 0.7, radius, 0], colour, sides)


def straps(colour):
    path = [(0.15, 0.2, 1.04), (0.15, 0.06, 1.15), (0.15, -0.11, 1.11), (0.155, -0.19, 0.98), (0.2, -0.18, 0.8),
            (0.28, 0, 0.76)]
    return on_torso(tube(path, 0.03, colour, 4).mirrored())
