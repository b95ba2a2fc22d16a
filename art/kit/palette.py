"""The toy world's colours, as sRGB (r, g, b, a) tuples from 0 to 1. Needs no Blender."""


def rgb(code, alpha=1.0):
    """The colour written as '#RRGGBB'."""
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)) + (alpha,)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def with_alpha(colour, alpha):
    return colour[:3] + (alpha,)


def lighter(colour, amount=0.25):
    return mix(colour, with_alpha(WHITE, colour[3]), amount)


def darker(colour, amount=0.25):
    """Shades towards the ink rather than black, which keeps shadows colourful."""
    return mix(colour, with_alpha(INK, colour[3]), amount)


def to_linear(colour):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour[:3]) + colour[3:]


INK, WHITE, CREAM = rgb('#2B2350'), rgb('#FFFFFF'), rgb('#FFF3D6')
COMMON, RARE, EPIC, GOLD = rgb('#4CD964'), rgb('#3B9CFF'), rgb('#A55BFF'), rgb('#FFC83D')

RED, CRIMSON, CORAL = rgb('#FF4545'), rgb('#C9234A'), rgb('#FF7A66')
ORANGE, AMBER, YELLOW = rgb('#FF8A2B'), rgb('#F5A01E'), rgb('#FFE23D')
LIME, GREEN, FOREST = rgb('#A6E844'), rgb('#3CC455'), rgb('#1F8F4E')
MINT, TEAL, CYAN = rgb('#8FF0CB'), rgb('#1CC4B4'), rgb('#4FE0FF')
SKY, BLUE, NAVY = rgb('#8FD6FF'), rgb('#2F7BF5'), rgb('#28399B')
LILAC, PURPLE, PLUM = rgb('#CFA8FF'), rgb('#8445E8'), rgb('#55289B')
PINK, MAGENTA, BLUSH = rgb('#FF8FC2'), rgb('#F2459E'), rgb('#FF8F9A')

SKIN_LIGHT, SKIN, SKIN_TAN, SKIN_DARK = rgb('#FFD9B8'), rgb('#F7B98A'), rgb('#D18E5C'), rgb('#8F5836')
WOOD_LIGHT, WOOD, WOOD_DARK = rgb('#E8B26B'), rgb('#C4823F'), rgb('#85502B')
STONE_LIGHT, STONE, STONE_DARK = rgb('#DAD8E6'), rgb('#A9A8C2'), rgb('#72708F')
GRASS_LIGHT, GRASS, GRASS_DARK = rgb('#9BE25A'), rgb('#6CCB45'), rgb('#44A340')
SAND_LIGHT, SAND, SAND_DARK = rgb('#FFEDB8'), rgb('#F7D88C'), rgb('#DDB266')
METAL_LIGHT, METAL, METAL_DARK = rgb('#E3ECF7'), rgb('#A8B8D1'), rgb('#5C6887')
WATER_LIGHT, WATER, WATER_DEEP = rgb('#8CEBFF'), rgb('#2EBDF5'), rgb('#1A7BDB')
TERRACOTTA = rgb('#E8703F')
