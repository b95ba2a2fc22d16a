"""The shared palette, plus the pairs and roles that scenery uses. Pairs run from dark to light."""

from kit.palette import *  # noqa: F403

BOARD = NAVY
LIGHT = mix(YELLOW, WHITE, 0.55)
PAVING = (SAND, SAND_LIGHT)

LEAVES = (FOREST, GRASS_LIGHT)
NEEDLES = (darker(FOREST, 0.15), GREEN)
BLOSSOM = (MAGENTA, lighter(PINK, 0.6))
AUTUMN = (ORANGE, YELLOW)
FROST = (BLUE, lighter(CYAN, 0.6))
HEATHER = (PURPLE, PINK)
GILT = (AMBER, lighter(YELLOW, 0.3))

LAWN = (GRASS, mix(GRASS, GRASS_LIGHT, 0.4))
RARE_LAWN = (mix(RARE, SKY, 0.65), mix(RARE, SKY, 0.9))
EPIC_LAWN = (mix(EPIC, LILAC, 0.3), mix(EPIC, LILAC, 0.55))
