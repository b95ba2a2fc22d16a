"""Makes the gizmits, the monster, their portraits and the rod shop's video."""

import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ART), str(ART / 'people')]  # The video borrows a rod.

from gizmits import common, epic, rare, video
from gizmits.monster import monster
from kit import render, scene

GIZMITS = [common.zestling, common.puddlepip, common.toastle, common.mossbun, common.capwick,
           rare.cactoodle, rare.jellamp, rare.teapuff, rare.boltbeak,
           epic.moonwhal, epic.emberoo, epic.regalump]

# These keep their best feature behind them.
PORTRAIT_YAW = {'boltbeak': -40, 'moonwhal': -38}


def make(design, folder):
    name, creature = design.__name__, design()
    scene.reset()
    rig = creature.stage(name.title())
    for clip, (seconds, poses_at) in creature.clips.items():
        rig.clip(clip, seconds, poses_at)
    scene.export(Path(folder, f'{name}.glb'))
    render.portrait(name, yaw=PORTRAIT_YAW.get(name, -22), pitch=10)


def main():
    for design in GIZMITS:
        make(design, 'gizmits')
    make(monster, '.')
    video.make()


if __name__ == '__main__':
    main()
