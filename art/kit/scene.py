"""Turns shapes into Blender objects, and the scene into a .glb."""

from pathlib import Path

import bpy
import numpy

from .palette import to_linear
from .shape import rotation

ASSETS = Path(__file__).resolve().parents[2] / 'assets'
FPS = 30


def reset():
    """Empties the scene for the next model."""
    data = bpy.data
    for blocks in (data.objects, data.meshes, data.armatures, data.actions, data.materials, data.cameras):
        data.batch_remove(list(blocks))
    bpy.context.scene.render.fps = FPS
    bpy.context.scene.frame_set(0)


def add_object(name, data, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
    node = bpy.data.objects.new(name, data)
    node.location = at
    node.rotation_euler = rotation(*turn).to_euler()
    node.parent = parent
    bpy.context.scene.collection.objects.link(node)
    return node


def _material(name):
    if name not in bpy.data.materials:
        material = bpy.data.materials.new(name)
        material.use_nodes = True
        material.use_backface_culling = True
        material.blend_method = 'BLEND' if name == 'glass' else 'OPAQUE'
        tree = material.node_tree
        colour = tree.nodes.new('ShaderNodeVertexColor')
        colour.layer_name = 'Colour'
        tree.links.new(colour.outputs['Color'], tree.nodes['Principled BSDF'].inputs['Base Color'])
    return bpy.data.materials[name]


def add_mesh(name, shape, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
    """A mesh node, with one primitive for each material that the shape uses."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(shape.points, [], [f.indices for f in shape.faces])
    materials = sorted({f.material for f in shape.faces})
    for material in materials:
        mesh.materials.append(_material(material))
    mesh.polygons.foreach_set('material_index', [materials.index(f.material) for f in shape.faces])
    mesh.polygons.foreach_set('use_smooth', [f.smooth for f in shape.faces])
    colours = mesh.color_attributes.new('Colour', 'BYTE_COLOR', 'CORNER')
    colours.data.foreach_set('color', [c for f in shape.faces for colour in f.colours for c in to_linear(colour)])
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    mesh.update()
    return add_object(name, mesh, at, turn, parent)


def add_marker(name, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
    """An empty that the game looks up by name."""
    return add_object(name, None, at, turn, parent)


def add_solid(name, centre, size, turn=(0, 0, 0), parent=None):
    """The box collider `Solid_<name>`; `size` is its full size."""
    solid = add_object(f'Solid_{name}', None, centre, turn, parent)
    solid.empty_display_type = 'CUBE'
    solid.scale = [s / 2 for s in size]
    return solid


def _mend_exporter():
    """Blender 3.4's exporter looks corner colours up by vertex number, which scrambles them."""
    if bpy.app.version[:2] != (3, 4):
        return
    from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator

    def read_corner_colours(creator, attribute):
        colours = numpy.empty(len(creator.blender_mesh.loops) * 4, dtype=numpy.float32)
        creator.blender_mesh.color_attributes['Colour'].data.foreach_get('color', colours)
        for channel in range(4):
            creator.dots[f'COLOR_0{channel}'] = colours[channel::4]
    PrimitiveCreator._PrimitiveCreator__get_color_attribute = read_corner_colours


def export(path):
    """Writes the whole scene to a path under assets/models/."""
    _mend_exporter()
    target = ASSETS / 'models' / path
    target.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(target), export_format='GLB', export_texcoords=False,
                              export_morph=False, export_frame_range=False, export_optimize_animation_size=True)
    triangles = sum(len(p.vertices) - 2 for o in bpy.data.objects if o.type == 'MESH' for p in o.data.polygons)
    print(f'made {path}: {triangles} triangles, {target.stat().st_size // 1024} KB')
