"""The rod shop's looping preview: the Golden Rod hooks a Moonwhal, lands it and casts again."""

import subprocess
from math import cos, pi, sin, tau

from mathutils import Vector
from PIL import Image

from kit import render, scene
from kit.palette import (FOREST, GRASS, GRASS_DARK, GRASS_LIGHT, GREEN, MINT, PINK, SAND, WATER, WATER_DEEP,
                         WATER_LIGHT, WHITE, WOOD_DARK, YELLOW, mix)
from kit.rig import ease, wave
from kit.shape import join, rotation
from kit.solids import cylinder, dome, lathe, plate, sphere, star, tube
from people.items import ROD_TIP, bobber, golden_rod

from .anatomy import flower, ruffled
from .epic import moonwhal
from .motion import pulse

SIZE, FPS, FRAMES = (512, 288), 24, 96
VIEW = {'size': (1024, 576), 'yaw': 0, 'pitch': 14, 'focus': (0, 0, 1.35), 'span': 5.0, 'samples': 2}

# The story's beats, as fractions of the loop.
NIBBLE, STRIKE, SHOWN, LIFTED, GONE, SPLASHDOWN = 0.1, 0.3, 0.44, 0.7, 0.8, 0.92
SPOT = Vector((1.5, -1.2, 0))
BUTT = Vector((-3.4, -10, 1.45))
ROD_LENGTH = 5.6


def _progress(t, start, end):
    return min(max((t - start) / (end - start), 0.0), 1.0)


def _shore():
    water = plate([(-6, -7), (6, -7), (6, 5), (-6, 5)], WATER).turn(x=-90).gradient(WATER_DEEP,
                                                                                    mix(WATER, WATER_LIGHT, 0.5),
                                                                                    axis=1)
    hills = join(
        dome((width, 0.6, height), GRASS, 24, 5).gradient(GRASS, colour).move(x, y)
        for x, y, width, height, colour in ((-0.6, 6.4, 2.6, 0.9, MINT), (-3.4, 5.6, 2.4, 0.8, GRASS_LIGHT),
                                            (3.2, 5.6, 2.8, 0.65, GRASS_LIGHT)))
    beach = dome((7, 0.9, 0.12), SAND, 32).move(y=5.2)
    tree = cylinder(0.06, 0.4, WOOD_DARK) + sphere(0.3, GREEN, 14, 8).gradient(FOREST, GRASS_LIGHT).move(z=0.55)
    trees = join(
        tree.scale(size).move(x, 4.8, 0.05) for x, size in ((-4.0, 1.3), (-3.3, 0.9), (-0.9, 1), (3.4, 1), (4.05, 1.4)))
    cloud = join(dome((r, 0.2, r * 0.85), WHITE, 16, 4).move(x) for x, r in ((-0.4, 0.27), (0, 0.42), (0.45, 0.3)))
    pad = cylinder(0.5, 0.03, GRASS_DARK, 16).gradient(GRASS_DARK, GRASS)
    lilies = (pad + flower(0.28, PINK).turn(x=-50).move(z=0.16)).move(3.7, -3.4) + pad.scale(0.7).move(
        2.9, -4.2) + pad.scale(0.6).move(-1.2, 1.5)
    return water + hills + beach + trees + lilies + cloud.move(-3.2, 8, 1.0) + cloud.scale(0.8).move(3.5, 8, 1.25)


def _ripple(age, reach):
    if not 0 < age < 1:
        return join([])
    radius = 0.2 + reach * age**0.7
    return lathe([(radius + 0.16 * (1 - age), 0.02), (radius, 0.05 - 0.03 * age)], WHITE, 32).move(*SPOT)


def _splash(age, size):
    if not 0 < age < 1:
        return join([])
    height = sin(pi * age**0.7)
    crown = lathe([(0.6 + 0.3 * age, 0), (0.7 + 0.6 * age, 0.35 * height)], WHITE, 20)
    crown = ruffled(crown, 20, lambda p: p.z > 0, out=0.15, up=0.45 * height).gradient(WATER_LIGHT, WHITE).two_sided()
    drops = join(
        sphere(0.13 * (1 - age * age), WHITE).move(0.5 + (1 + i % 3 * 0.4) * age, 0, (4 + i % 4 * 1.4) * age *
                                                   (1 - age)).turn(z=i * 26) for i in range(14))
    return (crown + drops).scale(size).move(*SPOT)


def _water(t):
    glints = join(
        dome((0.3 + 0.15 * wave(t, 2, i * 0.37), 0.09,
              0.01), WATER_LIGHT).move(i * 2.47 % 9 - 4.5 + 0.15 * wave(t, 1, i * 0.2), i * 0.5 - 5) for i in range(18))
    ripples = join(
        _ripple((t - start) % 1 / 0.3, reach)
        for start, reach in ((SPLASHDOWN, 1.0), (0.0, 0.7), (NIBBLE + 0.03, 0.9), (NIBBLE + 0.1, 1.1),
                             (STRIKE + 0.03, 2.6), (STRIKE + 0.12, 2.0), (0.55, 1.4)))
    return glints + ripples + _splash(_progress(t, STRIKE, STRIKE + 0.26), 1) + _splash(
        _progress(t, SPLASHDOWN - 0.01, 1), 0.4)


def _tug(t):
    return 0.5 * pulse(t, NIBBLE, NIBBLE + 0.07) + 0.7 * pulse(t, NIBBLE + 0.07, NIBBLE + 0.14) + 1.6 * pulse(
        t, STRIKE - 0.07, STRIKE + 0.07)


def _hook(t):
    """Where the bobber is."""
    if STRIKE < t < GONE:
        leap = 1 - (1 - _progress(t, STRIKE, SHOWN))**3
        away = _progress(t, LIFTED, GONE)**2
        return SPOT + Vector((-2.5 * away, 0, -0.4 + 3.35 * leap + 0.06 * wave(t, 4) + 4 * away))
    if GONE <= t < SPLASHDOWN:
        fall = _progress(t, GONE, SPLASHDOWN)
        return SPOT + Vector((-2.5 * (1 - fall)**2, 0, 5.5 * (1 - fall**1.5)))
    return SPOT + Vector((0, 0, 0.05 + 0.04 * wave(t, 4) - 0.3 * _tug(t)))


def _tackle(t):
    raised = ease(_progress(t, STRIKE - 0.03, SHOWN - 0.04)) - ease(_progress(t, GONE, SPLASHDOWN + 0.03))
    slant = 44 - 14 * raised - 16 * pulse(t, LIFTED - 0.02, SPLASHDOWN) + wave(t, 2)
    flex = 8 + 20 * _tug(t) + 10 * pulse(t, STRIKE, GONE)

    def held(point):
        along = max(point.z / ROD_TIP.z, 0)
        return BUTT + rotation(y=slant + flex * along**2 / 2) @ rotation(z=90) @ point * (ROD_LENGTH / ROD_TIP.z)

    tip, hook = held(ROD_TIP), _hook(t)
    sag = max(0.0, 0.45 * (1 - raised) - 0.6 * _tug(t))
    line = tube([tip.lerp(hook, i / 12) - Vector((0, 0, sag * sin(pi * i / 12))) for i in range(13)], 0.024, WHITE, 4)
    return golden_rod().warp(held) + line + bobber().scale(1.5).move(*hook)


def _add_catch(t):
    whale = moonwhal()
    rig = whale.stage('Catch')
    rig.pose(whale.clips['Walk'][1](t * 6 % 1))
    rig.node.location = _hook(t) + Vector((0.1, 0.5, -2.5))
    rig.node.rotation_euler = rotation(-8, 7 * wave(t, 4), -28).to_euler()
    rig.node.scale = (1.25,) * 3


def _sparkles(t):
    age = _progress(t, SHOWN - 0.06, LIFTED + 0.04)
    spark = plate(star(0.3, 0.11, 4), YELLOW).turn(x=-35)
    places = [(tau * i / 9 + 0.6 * age, 1.4 + 0.5 * age + 0.25 * (i % 2)) for i in range(9)]
    return join(
        spark.scale(sin(pi * age) * (0.8 + 0.3 * wave(t, 8, angle))).move(reach * cos(angle), -1, 1.95 +
                                                                          0.8 * reach * sin(angle))
        for angle, reach in places).move(*SPOT)


def _frame(t, shore, sky):
    scene.reset()
    scene.add_mesh('Lake', shore + _water(t) + _tackle(t) + _sparkles(t))
    if STRIKE < t < GONE:
        _add_catch(t)
    return Image.alpha_composite(sky, render.snapshot(**VIEW)).resize(SIZE, Image.LANCZOS).convert('RGB')


def make():
    target = scene.ASSETS / 'video' / 'fishing_rods.ogv'
    target.parent.mkdir(parents=True, exist_ok=True)
    shore, size = _shore(), VIEW['size']
    sky = Image.composite(Image.new('RGBA', size, '#FFFFFF'), Image.new('RGBA', size, '#55B8FF'),
                          Image.linear_gradient('L').resize(size))
    frames = b''.join(_frame(i / FRAMES, shore, sky).tobytes() for i in range(FRAMES))
    command = (f'ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {SIZE[0]}x{SIZE[1]} -r {FPS} -i - '
               '-c:v libtheora -q:v 7 -g 48 -pix_fmt yuv420p -fflags +bitexact')
    subprocess.run([*command.split(), target], input=frames, check=True)
    print(f'made {target.name}: {target.stat().st_size // 1024} KB')
