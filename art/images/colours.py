"""The colours of the 2D art, as (red, green, blue) from 0 to 1."""


def rgb(code):
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    """Shades towards a deep, cool version of the colour, so that shadows stay saturated."""
    deep = tuple(c * c * k for c, k in zip(colour, (0.55, 0.5, 0.68)))
    return mix(colour, deep, amount)


INK = rgb("#2B2350")
WHITE = rgb("#FFFFFF")
CREAM = rgb("#FFF6E0")
SAND = rgb("#EBD3A5")
GREEN = rgb("#4CD964")
BLUE = rgb("#3B9CFF")
CYAN = rgb("#5FDBFF")
YELLOW = rgb("#FFC83D")
ORANGE = rgb("#FF9435")
RED = rgb("#FF5A5F")
PINK = rgb("#FF8FC0")
PURPLE = rgb("#A55BFF")
GREY = rgb("#A9AEC4")
STEEL = rgb("#D5DCEE")
WOOD = rgb("#D9934F")
SKIN = rgb("#FFD0A6")
HAZE = rgb("#CFEFFF")
