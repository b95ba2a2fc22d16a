"""Paints shapes in the game's glossy, ink-outlined style and writes the results."""

from pathlib import Path

import cairo
import numpy as np
from PIL import Image, ImageFilter

from colours import INK, WHITE, darker, lighter

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "images"
SUPERSAMPLING = 2


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *(*colour, 1)[:4])
    return gradient


def vertical(top, bottom, *colours):
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), colours)


def radial(x, y, inner, outer, *colours):
    return _with_stops(cairo.RadialGradient(x, y, inner, x, y, outer), colours)


class Canvas:
    def __init__(self, width, height):
        self.size = (width, height)
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * SUPERSAMPLING, height * SUPERSAMPLING)
        self._context = cairo.Context(self._surface)
        self._context.scale(SUPERSAMPLING, SUPERSAMPLING)

    def _use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self._context.set_source(paint)
        else:
            self._context.set_source_rgba(*paint)

    def flood(self, paint):
        self._use(paint)
        self._context.paint()

    def fill(self, shape, paint):
        """`paint` is a colour, with or without alpha, or a gradient."""
        self._use(paint)
        self._context.mask(shape.mask(self._context))

    def glossy(self, shape, colour, bevel=4, span=None):
        """A fill that is lit from above over the rows `span`, with a bright top rim and a shaded lower one."""
        top, bottom = span or (0, self.size[1])
        self.fill(shape, vertical(top, bottom, lighter(colour, 0.35), colour, darker(colour, 0.12)))
        self.fill(shape - shape.moved(0, -bevel * 1.3), darker(colour, 0.36))
        self.fill(shape - shape.moved(0, bevel * 0.8), (*WHITE, 0.55))

    def backing(self, shape, outline=5.5, depth=4):
        """The ink outline of a whole figure, thicker underneath."""
        for drop in np.linspace(0, depth, 2 + int(depth / outline * 2)):
            self.fill(shape.grown(outline).moved(0, drop), INK)

    def soft(self, shape, colour, blur):
        layer = Canvas(*self.size)
        layer.fill(shape, colour)
        image = Image.new("RGBA", self.size, tuple(round(c * 255) for c in colour[:3]))
        image.putalpha(layer.image().getchannel("A").filter(ImageFilter.GaussianBlur(blur)))
        self.picture(image, self.size[0] / 2, self.size[1] / 2, self.size[0])

    def picture(self, image, x, y, width, degrees=0):
        """Draws a PIL image `width` wide, centred on (x, y)."""
        data = bytearray(image.convert("RGBa").tobytes("raw", "BGRa"))
        source = cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *image.size)
        context = self._context
        context.save()
        context.translate(x, y)
        context.rotate(np.radians(degrees))
        context.scale(width / image.width, width / image.width)
        context.set_source_surface(source, -image.width / 2, -image.height / 2)
        context.get_source().set_filter(cairo.FILTER_BEST)
        context.paint()
        context.restore()

    def image(self):
        self._surface.flush()
        size = (self._surface.get_width(), self._surface.get_height())
        large = Image.frombytes("RGBa", size, bytes(self._surface.get_data()), "raw", "BGRa")
        return large.reduce(SUPERSAMPLING).convert("RGBA")


def _bleed(image, rounds=6):
    """Spreads colour into transparent pixels, so that filtering makes no dark fringe."""
    pixels = np.array(image)
    known = pixels[..., 3] >= 8
    colour = pixels[..., :3] * known[..., None].astype(float)
    height, width = known.shape

    def neighbour_sum(values):
        padded = np.pad(values, [(1, 1), (1, 1)] + [(0, 0)] * (values.ndim - 2))
        return sum(padded[y:y + height, x:x + width] for y in range(3) for x in range(3))

    for _ in range(rounds):
        count = neighbour_sum(known.astype(float))
        reached = ~known & (count > 0)
        colour[reached] = neighbour_sum(colour)[reached] / count[reached, None]
        known |= reached
    colour[~known] = colour[known].mean(axis=0)
    pixels[..., :3] = colour.round()
    return Image.fromarray(pixels)


def save(image, name):
    """Writes a PIL image to `name` under assets/images."""
    target = OUTPUT / name
    target.parent.mkdir(parents=True, exist_ok=True)
    if target.suffix == ".jpg":
        image.convert("RGB").save(target, quality=88, subsampling=0)
    else:
        (_bleed(image) if image.mode == "RGBA" else image).save(target, optimize=True)


def portrait(name):
    """One of the portraits that are rendered from the models."""
    return Image.open(OUTPUT / "portraits" / f"{name}.png").convert("RGBA")
