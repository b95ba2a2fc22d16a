"""Chunky primitives. Round ones have Z as their axis; `sides` and `rings` set the triangle cost."""

from itertools import product
from math import cos, pi, sin, tau

import bmesh
from mathutils import Vector

from .shape import polygons


def _triple(value):
    return (value,) * 3 if isinstance(value, (int, float)) else value


def loft(rings, colour, closed=False):
    """Skins rings of points, each counter-clockwise about the way forward; a one-point ring is a tip."""
    points, rows, faces = [], [], []
    sides = max(map(len, rings))
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    for low, high in zip(rows, rows[1:] + (rows[:1] if closed else [])):
        for i in range(sides):
            j = (i + 1) % sides
            corners = list(dict.fromkeys((low[i], low[j], high[j], high[i])))
            if len(corners) > 2:
                faces.append(corners)
    return polygons(points, faces, colour)


def circle(radius, sides, z=0.0):
    """A ring of points about Z, symmetric in X, that starts at the front (-Y)."""
    return [(radius * sin(tau * i / sides), -radius * cos(tau * i / sides), z) for i in range(sides)]


def lathe(profile, colour, sides=12):
    """Spins (radius, z) pairs, listed bottom to top. Radius 0 closes an end; a repeated pair is a crease."""
    rings = [circle(r, sides, z) if r else [(0, 0, z)] for r, z in profile]
    creases = [i for i in range(1, len(profile)) if profile[i] == profile[i - 1]]
    bands = [loft(rings[a:b], colour) for a, b in zip([0] + creases, creases + [len(rings)])]
    return sum(bands[1:], bands[0])


def sphere(radius, colour, sides=10, rings=6):
    """Centred on the origin. Three radii make an ellipsoid."""
    arc = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(1, rings)]
    return lathe([(0, -1)] + arc + [(0, 1)], colour, sides).scale(*_triple(radius))


def dome(radius, colour, sides=10, rings=3):
    """The top half of a sphere or ellipsoid, open underneath."""
    arc = [(cos(pi / 2 * i / rings), sin(pi / 2 * i / rings)) for i in range(rings)]
    return lathe(arc + [(0, 1)], colour, sides).scale(*_triple(radius))


def cylinder(radius, height, colour, sides=10, top=None, caps=True):
    """Stands on z = 0; `top` is the upper radius where it differs."""
    top = radius if top is None else top
    shape = lathe([(radius, 0), (top, height)], colour, sides)
    if caps:
        shape += polygons(circle(radius, sides), [range(sides)[::-1]], colour, smooth=False)
    if caps and top:
        shape += polygons(circle(top, sides, height), [range(sides)], colour, smooth=False)
    return shape


def cone(radius, height, colour, sides=8, caps=False):
    return cylinder(radius, height, colour, sides, top=0, caps=caps)


def torus(radius, thickness, colour, sides=12, rings=5):
    """Lies flat about the origin; `thickness` is the radius of its tube."""
    section = [(radius + thickness * cos(tau * i / rings), thickness * sin(tau * i / rings)) for i in range(rings)]
    return loft([circle(r, sides, z) for r, z in section], colour, closed=True)


def tube(path, radius, colour, sides=6):
    """Follows the points with one radius, or one for each point. Ends are open unless their radius is 0."""
    path = [Vector(p) for p in path]
    radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
    heading = Vector((0, 0, 1))
    frame = heading.rotation_difference(heading)
    rings = []
    for i, (point, r) in enumerate(zip(path, radii)):
        tangent = (path[min(i + 1, len(path) - 1)] - point).normalized() + (point - path[max(i - 1, 0)]).normalized()
        frame = heading.rotation_difference(tangent) @ frame
        heading = tangent
        rings.append([point + frame @ Vector(p) for p in circle(r, sides)] if r else [point])
    return loft(rings, colour)


def box(size, colour, bevel=0.0, segments=1):
    """Centred on the origin. A bevel chamfers it (44 triangles); more segments round it smoothly."""
    corners = [[s * c / 2 for s, c in zip(_triple(size), signs)] for signs in product((-1, 1), repeat=3)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    if not bevel:
        return polygons(corners, faces, colour, smooth=False)
    mesh = bmesh.new()
    vertices = [mesh.verts.new(c) for c in corners]
    for face in faces:
        mesh.faces.new([vertices[i] for i in face])
    mesh.normal_update()
    bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=bevel, segments=segments, profile=0.5, affect='EDGES')
    mesh.verts.index_update()
    shape = polygons([v.co.copy() for v in mesh.verts], [[v.index for v in f.verts] for f in mesh.faces],
                     colour, smooth=segments > 1)
    mesh.free()
    return shape


def plate(outline, colour):
    """One polygon facing the front (-Y), from (x, z) pairs running counter-clockwise."""
    return polygons([(x, 0, z) for x, z in outline], [range(len(outline))], colour, smooth=False)


def extrude(outline, depth, colour, bevel=0.0):
    """A `plate` given depth about y = 0. A bevel draws both faces in by that much."""
    def ring(y, inset):
        points = []
        for i, point in enumerate(map(Vector, outline)):
            before = (point - Vector(outline[i - 1])).normalized()
            after = (Vector(outline[(i + 1) % len(outline)]) - point).normalized()
            x, z = point + (before + after).normalized().orthogonal() * inset
            points.append((x, y, z))
        return points

    half = depth / 2
    rings = [ring(half - bevel, 0), ring(bevel - half, 0)]
    if bevel:
        rings = [ring(half, bevel)] + rings + [ring(-half, bevel)]
    order = range(len(outline))
    return (loft(rings, colour) + polygons(rings[0], [order[::-1]], colour) + polygons(rings[-1], [order], colour)).flat()


def oval(width, height, sides=10):
    """An outline with these two radii."""
    return [(-width * sin(tau * i / sides), height * cos(tau * i / sides)) for i in range(sides)]


def star(outer, inner, tips=5):
    """An outline with one tip straight up."""
    return [(x * (inner if i % 2 else outer), z * (inner if i % 2 else outer))
            for i, (x, z) in enumerate(oval(1, 1, 2 * tips))]
