"""Portraits and contact sheets, lit by a formula so that a handful of samples is free of noise."""

import tempfile
from contextlib import contextmanager
from math import ceil
from pathlib import Path

import bpy
from mathutils import Vector
from PIL import Image, ImageFilter

from .palette import INK
from .scene import ASSETS, add_object
from .shape import rotation


def _studio_material(view):
    """Vertex colour under a warm key light, a cool fill and a small gloss; back faces are culled."""
    material = bpy.data.materials.new('studio')
    material.use_nodes = True
    tree = material.node_tree

    def node(kind, *inputs, **settings):
        made = tree.nodes.new('ShaderNode' + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs

    geometry = node('NewGeometry')

    def facing(direction, low, high):
        dot = node('VectorMath', geometry['Normal'], view @ Vector(direction).normalized(), operation='DOT_PRODUCT')
        return node('MapRange', dot['Value'], low, high, interpolation_type='SMOOTHSTEP')[0]

    light = node('MixRGB', facing((-0.45, 0.65, 0.6), -0.45, 0.85), (0.46, 0.42, 0.62, 1), (1.06, 1.04, 1.0, 1))[0]
    lit = node('MixRGB', 1, node('VertexColor', layer_name='Colour')[0], light, blend_type='MULTIPLY')[0]
    glossy = node('MixRGB', facing((-0.4, 0.55, 0.73), 0.93, 1.0), lit, (0.05, 0.05, 0.05, 1), blend_type='ADD')[0]
    surface = node('MixShader', geometry['Backfacing'], node('Emission', glossy)[0], node('BsdfTransparent')[0])
    tree.links.new(surface[0], tree.nodes['Material Output'].inputs['Surface'])
    return material


def _visible_points():
    graph = bpy.context.evaluated_depsgraph_get()
    nodes = [o.evaluated_get(graph) for o in bpy.context.scene.objects if o.type == 'MESH' and not o.hide_render]
    return [o.matrix_world @ v.co for o in nodes for v in o.data.vertices]


@contextmanager
def _camera(view, size, focus, span, margin):
    camera = add_object('Camera', bpy.data.cameras.new('Camera'))
    points = [view.transposed() @ p for p in _visible_points()]
    low, high = (Vector([pick(p[i] for p in points) for i in range(3)]) for pick in (min, max))
    centre = view.transposed() @ Vector(focus) if focus else (low + high) / 2
    camera.data.type, camera.data.sensor_fit, camera.data.clip_end = 'ORTHO', 'VERTICAL', 5000
    camera.data.ortho_scale = span or max(high.y - low.y, (high.x - low.x) * size[1] / size[0]) * margin
    camera.location = view @ Vector((centre.x, centre.y, high.z + 1))
    camera.rotation_euler = view.to_euler()
    yield camera
    bpy.data.objects.remove(camera)


def snapshot(size=256, yaw=25, pitch=12, focus=None, span=None, margin=1.1, samples=6):
    """The scene as a transparent PIL image, `size` pixels square or (width, height).

    Yaw 0 looks at the front. The view fits everything, unless given a `focus` point and a `span` (its height in metres).
    """
    size = (size, size) if isinstance(size, int) else size
    view = rotation(90 - pitch, 0, yaw).to_3x3()
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.render.threads_mode, scene.render.threads = 'FIXED', 2
    scene.view_settings.view_transform = 'Standard'
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.transparent_max_bounces = samples, False, 32
    studio = bpy.context.view_layer.material_override = _studio_material(view)
    with _camera(view, size, focus, span, margin) as scene.camera, tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = f'{folder}/snapshot.png'
        bpy.ops.render.render(write_still=True)
        image = Image.open(scene.render.filepath).convert('RGBA')
    bpy.data.materials.remove(studio)
    return image


def outlined(image, width):
    """The image with a rounded ink line, about `width` pixels thick, around its silhouette."""
    spread = image.getchannel('A').filter(ImageFilter.GaussianBlur(width * 0.6))
    backing = Image.new('RGBA', image.size, tuple(round(c * 255) for c in INK))
    backing.putalpha(spread.point(lambda alpha: min(max((alpha - 6) * 16, 0), 255)))
    return Image.alpha_composite(backing, image)


def portrait(name, **view):
    """Writes assets/images/portraits/<name>.png and returns it. `view` is as for `snapshot`."""
    image = outlined(snapshot(512, **{'samples': 4, **view}), 7).resize((256, 256), Image.LANCZOS)
    target = ASSETS / 'images' / 'portraits' / f'{name}.png'
    target.parent.mkdir(parents=True, exist_ok=True)
    image.save(target, optimize=True)
    return image


def contact_sheet(images, path, columns=6):
    """Lays images of one size out in a grid, for looking over."""
    width, height = images[0].size
    sheet = Image.new('RGBA', (width * columns, height * ceil(len(images) / columns)), '#BFE3F5')
    for i, image in enumerate(images):
        sheet.alpha_composite(image, (i % columns * width, i // columns * height))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
