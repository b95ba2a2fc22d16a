"""The mode cards and the loading picture: the game's own worlds and cast, posed."""

from math import radians

import bpy
from mathutils import Matrix

import colours as c
import pieces
import props
import stage
import worlds
from forms import arc, ball, lathe, tube
from kit import scene
from model import Model
from stage import cast, spot

CARD = (512, 384)


def _set(world):
    scene.reset()
    stage.assemble(world())


def _put(form, *place):
    model = Model()
    model.part('Prop', form)
    model.add_to_scene(spot(*place))


def _gizmit(name, *place, frame=0):
    cast(f'gizmits/{name}.glb', spot(*place), 'Walk' if frame else 'Idle', frame)


def _character(number, clip, frame, *place, holding=None):
    nodes = cast('characters.glb', spot(*place), clip, frame)
    for node in nodes:
        node.hide_render = node.type == 'MESH' and not node.name.startswith(f'Character{number}')
    if holding:
        bpy.context.view_layer.update()
        rig = next(node for node in nodes if node.type == 'ARMATURE')
        hand = spot(0, 0, 0)
        socket = rig.matrix_world @ rig.pose.bones['HandSocket'].matrix
        hand.matrix_world = socket @ Matrix.Rotation(radians(-90), 4, 'X')
        cast(f'items/{holding}.glb', hand)


def _save(path, size, eye, target, field):
    file = scene.ASSETS / 'images' / path
    file.parent.mkdir(parents=True, exist_ok=True)
    stage.photograph(eye, target, size, field, samples=16).save(file, optimize=True, quality=90)


def day_card():
    _set(worlds.day_world)
    pieces.wave_large().add_to_scene(spot(0, 0, 128))
    _character(1, 'Run', 3, 0, 0.15, 104, 195)
    _gizmit('zestling', -1.75, 0.1, 103.8, 170, frame=4)
    _gizmit('toastle', 1.9, 0.1, 104.4, 200, frame=9)
    _save('cards/mode_day.png', CARD, (0, 1.3, 99.2), (0, 1.55, 104), 48)


def fishing_card():
    _set(worlds.lake_world)
    bpy.data.batch_remove([node for node in bpy.data.objects if node.name.startswith(('Lamp', 'Railing'))])
    for x, z in ((11, 24.5), (11, 29), (11, 32), (8, 32)):
        _put(props.piling(), x, -0.7, z)
    _character(4, 'FishingWait', 0, 10.3, 0, 27.5, 100, holding='rod_4')
    _gizmit('moonwhal', 14.2, 0, 27, 215)
    splash = lathe([(1.5, 0.03), (1.35, 0.1), (1.2, 0.03)], c.WHITE, 28)
    splash += ball(0.09, c.WHITE, 10, 6).sized(1, 1.6, 1).at(0, 0.6).turn(25, 'X').at(z=0.9).around(9)
    _put(splash.glowing(), 14.2, worlds.WATER_LEVEL, 27)
    _save('cards/mode_fishing.png', CARD, (14.6, 1.9, 20), (12.5, 1, 27.5), 40)


def soon_card():
    _set(worlds.menu_world)
    hook = [(x, y + 1) for x, y in arc(0.42, 0.42, 10, 180, -55)] + [(0.05, 0.52), (0, 0.35)]
    query = tube(hook, 0.15, c.GOLD, 8) + ball(0.18, c.GOLD, 10, 6).at(0, -0.08)
    for x, y in (hook[0], hook[-1]):
        query += ball(0.15, c.GOLD, 8, 6).at(x, y)
    _put(query.turn(-8, 'Z'), 0, 3.15, 0, 0, 0.95)
    pieces.box_epic().add_to_scene(spot(0, 0.6, 0, 25, 0.88))
    _gizmit('mossbun', -2.4, 0.1, -1, 150)
    _gizmit('teapuff', 2.3, 0.1, -1, 210)
    _save('cards/mode_soon.png', CARD, (0, 2.2, -8), (0, 2.15, 0), 42)


def loading_picture():
    """The cast keeps to the lower half, which leaves the sky for a logo."""
    _set(worlds.menu_world)
    _character(1, 'Wave', 8, 0, 0.6, -0.6, 180, 1.15)
    parade = (('regalump', -5.8, 1), ('cactoodle', -4, 0), ('zestling', -2.3, -1.3), ('puddlepip', 2.3, -1.3),
              ('boltbeak', 4, 0), ('emberoo', 5.8, 1))
    for name, x, z in parade:
        _gizmit(name, x, 0.1, z, 180 + x * 5)
    _save('backdrops/loading.jpg', (1280, 720), (0, 2.2, -10), (0, 2.7, 0), 46)


def make_all():
    for picture in (day_card, fishing_card, soon_card, loading_picture):
        picture()
