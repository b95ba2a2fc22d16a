"""Makes the characters, rivals and hand items with their portraits: blender -b -P art/people/build.py"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[:0] = [str(folder) for folder in Path(__file__).resolve().parents[:2]]

from mathutils import Matrix

from characters import CHARACTERS
from clips import CLIPS, GUARD, both
from items import ROD_TIP, RODS, WEAPONS, bobber, cast_line
from kit.palette import WHITE
from kit.render import portrait
from kit.rig import Rig
from kit.scene import add_marker, add_mesh, export, reset
from kit.shape import rotation
from kit.solids import tube
from rivals import RIVALS
from skeleton import BONES, REST, Stance, poses

BUST = {'yaw': 20, 'pitch': 6, 'focus': (0, 0, 1.44), 'span': 1.42}
AKIMBO = Stance(head=(-2, 5, 4), **both(hand=(0.36, 0.06, 0.71), elbow=(1, -0.3, 0)))


def add_character(rig, number):
    body, accessories = CHARACTERS[number - 1]()
    rig.skin(f'Character{number}', body)
    for thing, (bone, shape) in accessories.items():
        rig.attach(add_mesh(f'Character{number}_{thing}', shape.move(*-REST[bone]), REST[bone]), bone)


def build_characters():
    reset()
    rig = Rig(BONES)
    for number in range(1, len(CHARACTERS) + 1):
        add_character(rig, number)
    for name, (seconds, stance_at) in CLIPS.items():
        rig.clip(name, seconds, lambda t: poses(stance_at(t)))
    export('characters.glb')
    for number in range(1, len(CHARACTERS) + 1):
        reset()
        rig = Rig(BONES)
        add_character(rig, number)
        rig.pose(poses(AKIMBO))
        portrait(f'character_{number}', **BUST)


def build_rivals():
    for number, rival in enumerate(RIVALS, 1):
        reset()
        rig = Rig(BONES)
        rig.skin('Rival', rival())
        export(f'rivals/rival_{number}.glb')
        if number == 1:
            rig.pose(poses(GUARD))
            portrait('rival', **BUST)


def item_portrait(name, shape):
    reset()
    add_mesh('Item', shape)
    portrait(name, yaw=0, pitch=0)


def rod_icon(rod):
    """A stubbier rod with its bobber dangling, which reads better on a small button."""
    slant = rotation(y=38) @ rotation(z=80) @ Matrix.Diagonal((1.2, 1.2, 0.75, 1))
    tackle = tube([(0, 0, 0), (0, 0, -0.7)], 0.012, WHITE, 4) + bobber().move(z=-0.8)
    return rod.transform(slant) + tackle.move(*slant @ ROD_TIP)


def build_items():
    for name, (node, weapon) in WEAPONS.items():
        reset()
        add_mesh(node, weapon())
        export(f'items/{name}.glb')
        item_portrait(name, weapon().turn(z=65 if node == 'SqueakyHammer' else 18).turn(y=40))
    for name, rod in RODS.items():
        reset()
        line, end = cast_line()
        add_marker('LineEnd', end, parent=add_mesh('Line', line, ROD_TIP, parent=add_mesh('Rod', rod())))
        export(f'items/{name}.glb')
        item_portrait(name, rod_icon(rod()))


if __name__ == '__main__':
    build_items()
    build_rivals()
    build_characters()
