"""Makes assets/models/scenery/ and the pictures taken of it."""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]

import bases
import pictures
import pieces
import shops
import worlds
from kit import scene

MODELS = (
    bases.home, bases.rival_base, bases.slot_pad, bases.lock_pad, bases.gate,
    shops.stall_speed, shops.stall_capacity, shops.stall_sell, shops.stall_gear, shops.stall_shop,
    shops.character_stand, shops.podium,
    pieces.lane, pieces.crate, pieces.box_common, pieces.box_rare, pieces.box_epic, pieces.free_pad, pieces.portal,
    pieces.wave_small, pieces.wave_medium, pieces.wave_large,
    worlds.day_world, worlds.lake_world, worlds.menu_world,
)

for make in MODELS:
    scene.reset()
    make().add_to_scene()
    scene.export(f'scenery/{make.__name__}.glb')
pictures.make_all()
