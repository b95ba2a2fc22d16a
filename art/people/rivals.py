"""The three rivals: masked, scowling and dressed in dark reds."""

from body import arms, banded, bar, ears, legs, nose, on_head, on_torso, shell, skull, stamp, torso, tuft
from kit.palette import (CREAM, CRIMSON, INK, METAL_DARK, METAL_LIGHT, RED, SKIN, SKIN_LIGHT, SKIN_TAN, STONE_LIGHT,
                         WHITE, YELLOW, darker, mix)
from kit.shape import join
from kit.solids import cone, dome, lathe, oval, sphere, tube

MAROON = darker(CRIMSON, 0.35)
CHARCOAL = mix(INK, METAL_DARK, 0.3)


def masked_head(skin, mask, eye=WHITE):
    """A stubbly head with a knotted mask, a glare and gritted teeth."""
    head = skull(skin, 12, 8).tint(lambda point, old: mix(old, METAL_DARK, 0.3) if point.z < -0.2 else old)
    band = lathe([(0.385, -0.06), (0.395, 0.02), (0.36, 0.15)], mask, 12).scale(1, 0.925, 1)
    knot = join(tuft((0, 0.35, 0.03), (x, 0.47, z), 0.055, mask, 4) for x, z in ((-0.2, -0.14), (0.16, -0.2)))
    glare = join([stamp(band, [(-0.08, -0.012), (-0.04, -0.045), (0.03, -0.048), (0.075, -0.01), (0.08, 0.065)], eye,
                        0.14, 0.02),
                  stamp(band, oval(0.025, 0.03, 6), INK, 0.13, 0.005, 1),
                  stamp(band, bar(0.1, 0.02, 0.046), INK, 0.135, 0.068, 3)])
    grimace = [(-0.12, -0.045), (0, -0.03), (0.12, -0.045), (0.1, 0.02), (0, 0.04), (-0.1, 0.02)]
    mouth = join([stamp(head, grimace, INK, 0, -0.18)]
                 + [stamp(head, bar(0.018, 0.02), WHITE, x, -0.18 - abs(x) * 0.12, 1)
                    for x in (-0.069, -0.023, 0.023, 0.069)])
    return join([head, band, knot, glare.mirrored(), mouth, nose(skin, 0.05)])


def burglar():
    beanie = banded([(0.34, 0.14, MAROON), (0.385, 0.15, MAROON), (0.37, 0.24, CRIMSON), (0.33, 0.25, CRIMSON),
                     (0.22, 0.39, CRIMSON),
                     (0, 0.44, CRIMSON)], 12).scale(1, 0.94, 1) + sphere(0.08, INK, 6, 4).move(z=0.48)
    return join([on_head(masked_head(SKIN, CHARCOAL) + beanie + ears(SKIN)),
                 on_torso(torso(CHARCOAL, INK, CRIMSON, STONE_LIGHT, 0.03)),
                 arms(CRIMSON, STONE_LIGHT, CHARCOAL, CRIMSON, sides=7),
                 legs(CHARCOAL, CHARCOAL, MAROON, INK, sides=7)])


def punk():
    crest = join(tuft((0, 0, 0.27), (0, 0, 0.62), 0.095, RED).gradient(MAROON, RED).turn(x=angle)
                 for angle in (32, 4, -24, -52))
    pad = dome((0.15, 0.14, 0.1), METAL_DARK, 7, 2) + cone(0.05, 0.17, METAL_LIGHT, 5).move(z=0.07)
    return join([on_head(masked_head(SKIN_LIGHT, CRIMSON) + crest + ears(SKIN_LIGHT)),
                 on_torso(torso(MAROON, METAL_LIGHT, CHARCOAL, CRIMSON)),
                 pad.turn(y=48).move(0.3, 0, 1.07).bind('Chest').mirrored(),
                 arms(SKIN_LIGHT, SKIN_LIGHT, CRIMSON, INK, sides=7),
                 legs(MAROON, MAROON, CHARCOAL, METAL_DARK, sides=7)])


def brute():
    horns = tube([(0.28, 0, 0.2), (0.45, 0, 0.27), (0.52, -0.02, 0.4), (0.47, -0.04, 0.56)], [0.09, 0.08, 0.055, 0],
                 CREAM, 6).mirrored()
    helmet = shell(MAROON, 0, 1.03, 12).scale(1, 1, 0.75).paint_faces(lambda c: METAL_DARK if c.z < 0.06 else None).move(z=0.16)
    return join([on_head(masked_head(SKIN_TAN, CHARCOAL, YELLOW) + helmet + horns),
                 on_torso(torso(INK, METAL_DARK, MAROON, RED, 0.08)),
                 arms(MAROON, SKIN_TAN, SKIN_TAN, METAL_DARK, 1.25, 7),
                 legs(INK, MAROON, CHARCOAL, INK, girth=1.1, sides=7)])


RIVALS = (burglar, punk, brute)
