"""Worlds with their pieces in place, photographed in perspective under a sun, a sky and haze."""

import tempfile
from math import radians

import bpy
import numpy
from mathutils import Vector
from PIL import Image

import bases
import colours as c
import pieces
import shops
from kit import scene
from model import to_blender

# The piece that stands on each marker, by the marker's name without its number.
PIECES = {
    'Home': bases.home, 'RivalBase': bases.rival_base, 'Slot': bases.slot_pad, 'LockPad': bases.lock_pad,
    'Lane': pieces.lane, 'Crate': pieces.crate, 'FreePoint': pieces.free_pad, 'Stand': shops.character_stand,
    'BoxCommon': pieces.box_common, 'BoxRare': pieces.box_rare, 'BoxEpic': pieces.box_epic, 'Podium': shops.podium,
    'StallSpeed': shops.stall_speed, 'StallCapacity': shops.stall_capacity, 'StallSell': shops.stall_sell,
    'StallGear': shops.stall_gear, 'StallShop': shops.stall_shop,
    **{f'Portal{end}': pieces.portal for end in ('Town', 'Run', 'Pier', 'Home')},
}
HORIZON = c.lighter(c.SKY, 0.55)


def assemble(model, parent=None):
    objects = model.add_to_scene(parent)
    for name, node in objects.items():
        piece = PIECES.get(name.split('_')[0])
        if piece and not node.data:
            assemble(piece(), node)


def spot(x, y, z, yaw=0, scale=1):
    node = scene.add_marker('Spot', to_blender((x, y, z)), (0, 0, -yaw))
    node.scale = (scale,) * 3
    return node


def cast(path, parent, clip=None, frame=0):
    """Brings in a finished model from assets/models/, posed by a clip; returns its objects."""
    numpy.bool = bool  # Blender 3.4's importer still uses this retired alias.
    known = set(bpy.data.actions)
    bpy.ops.import_scene.gltf(filepath=str(scene.ASSETS / 'models' / path), bone_heuristic='BLENDER')
    nodes = list(bpy.context.selected_objects)
    for node in nodes:
        if node.type == 'MESH':
            node.data.color_attributes[0].name = 'Colour'
        if node.type == 'ARMATURE' and clip:
            node.animation_data.action = next(action for action in set(bpy.data.actions) - known
                                              if action.name.startswith(f'{clip}_'))
            bpy.context.scene.frame_set(frame)
        node.animation_data_clear()
        node.parent = node.parent or parent
    return nodes


def _node_maker(tree):
    tree.nodes.clear()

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

    return node


def _shade(material):
    """Sunlight plus an even ambient that only the camera sees, which leaves nothing to be noisy."""
    material.use_nodes = True
    material.cycles.sample_as_light = False
    node = _node_maker(material.node_tree)
    colour, seen = node('VertexColor', layer_name='Colour')[0], node('LightPath')['Is Camera Ray']
    if material.name.startswith(('glow', 'water')):
        surface = node('Emission', colour, seen)[0]
    else:
        ambient = node('MixRGB', 1, colour, (0.46, 0.49, 0.62, 1), blend_type='MULTIPLY')[0]
        surface = node('AddShader', node('Emission', ambient, seen)[0], node('BsdfDiffuse', colour)[0])[0]
    haze = node('MapRange', node('CameraData')['View Distance'], 70, 260)[0]
    surface = node('MixShader', haze, surface, node('Emission', c.to_linear(HORIZON), seen)[0])[0]
    culled = node('Math', node('NewGeometry')['Backfacing'], seen, operation='MULTIPLY')[0]
    node('OutputMaterial', node('MixShader', culled, surface, node('BsdfTransparent')[0])[0])


def _sky(world):
    world.use_nodes = True
    world.cycles.sampling_method = 'NONE'
    node = _node_maker(world.node_tree)
    direction = node('TexCoord')['Generated']
    height = node('MapRange', node('SeparateXYZ', direction)['Z'], 0.02, 0.42)[0]
    blue = node('MixRGB', height, c.to_linear(HORIZON), c.to_linear(c.mix(c.RARE, c.CYAN, 0.2)))[0]
    puffs = node('TexNoise', node('VectorMath', direction, (0.8, 0.8, 2.4), operation='MULTIPLY')[0])['Fac']
    sky = node('MixRGB', node('MapRange', puffs, 0.56, 0.62)[0], blue, (1, 1, 1, 1))[0]
    node('OutputWorld', node('Background', sky, node('LightPath')['Is Camera Ray'])[0])


def photograph(eye, target, size, field=55, samples=8):
    """The scene as a PIL image; `field` is the vertical field of view in degrees."""
    setup = bpy.context.scene
    for material in bpy.data.materials:
        _shade(material)
    _sky(setup.world)
    sun = scene.add_object('Sun', bpy.data.lights.new('Sun', 'SUN'), turn=(42, 0, 145))
    sun.data.energy, sun.data.color, sun.data.angle = 2.3, (1, 0.95, 0.8), radians(1)
    camera = setup.camera = scene.add_object('Lens', bpy.data.cameras.new('Lens'), to_blender(eye))
    camera.rotation_euler = (Vector(to_blender(target)) - camera.location).to_track_quat('-Z', 'Y').to_euler()
    camera.data.sensor_fit, camera.data.clip_end = 'VERTICAL', 400
    camera.data.angle_y = radians(field)
    setup.render.engine, setup.view_settings.view_transform = 'CYCLES', 'Standard'
    setup.render.resolution_x, setup.render.resolution_y = size
    setup.render.dither_intensity = 0
    setup.cycles.samples, setup.cycles.max_bounces, setup.cycles.use_denoising = samples, 0, False
    with tempfile.TemporaryDirectory() as folder:
        setup.render.filepath = f'{folder}/photograph.png'
        bpy.ops.render.render(write_still=True)
        image = Image.open(setup.render.filepath).convert('RGB')
    bpy.data.batch_remove([sun, camera])
    return image
