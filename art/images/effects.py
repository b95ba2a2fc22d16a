"""White particle sprites, the sky panorama, the water pattern and the star field."""

import numpy as np
from PIL import Image

from canvas import Canvas, radial, save, vertical
from colours import HAZE, WHITE, rgb
from shapes import arc, box, circle, path, star, union

SKY_WIDTH, SKY_HEIGHT = 1024, 256
# Centre, base line and width of each cloud, farthest first.
CLOUDS = [(20, 238, 44), (150, 240, 36), (262, 237, 50), (395, 240, 38), (520, 238, 46), (650, 240, 34),
          (770, 237, 52), (905, 240, 40), (85, 219, 78), (330, 215, 66), (575, 220, 88), (835, 216, 72),
          (205, 192, 84), (462, 186, 62), (705, 190, 80), (968, 194, 92), (60, 160, 48), (610, 154, 44)]


def _particles():
    puff = union(circle(*ball) for ball in ((32, 32, 18), (19, 25, 12), (36, 18, 13), (48, 32, 12), (39, 46, 12),
                                            (20, 42, 13)))
    sprites = {
        "puff": (puff, radial(26, 22, 12, 42, WHITE, (0.86, 0.86, 0.9))),
        "spark": (path("M32 2 C34 24 40 30 62 32 40 34 34 40 32 62 30 40 24 34 2 32 24 30 30 24 32 2"), WHITE),
        "star": (star(32, 34, 26, 13, rounding=3), WHITE),
        "confetti": (path("M20 8 C30 12 40 12 48 8 42 24 50 40 44 56 36 60 26 60 16 56 22 40 14 24 20 8"), WHITE),
        "drop": (path("M32 4 C38 18 50 28 50 42 50 66 14 66 14 42 14 28 26 18 32 4"),
                 radial(26, 38, 5, 30, WHITE, (0.84, 0.84, 0.88))),
        "ring": (arc(32, 32, 27, 0, 360, 6), WHITE),
    }
    for name, (shape, paint) in sprites.items():
        canvas = Canvas(64, 64)
        if name == "spark":
            canvas.flood(radial(32, 32, 0, 24, (*WHITE, 0.7), (*WHITE, 0)))
        canvas.fill(shape, paint)
        yield name, canvas.image()


def cloud(x, base, width, random):
    """A heap of balls on a flat, round-ended base."""
    foot = width * 0.075
    balls = [box(x - width / 2, base - 2 * foot, x + width / 2, base, foot)]
    for offset, size in ((-0.31, 0.115), (-0.12, 0.175), (0.12, 0.15), (0.31, 0.11)):
        radius = width * size * random.uniform(0.85, 1.2)
        balls.append(circle(x + offset * width, base - radius - foot * 0.4, radius))
    heap = union(balls)
    return heap.mirrored(x) if random.random() < 0.5 else heap


def _sky():
    canvas = Canvas(SKY_WIDTH, SKY_HEIGHT)
    canvas.flood(vertical(0, SKY_HEIGHT, rgb("#2C7FF0"), rgb("#348EF8"), rgb("#45A4FF"), rgb("#6CC2FF"), rgb("#B4E6FF")))
    random = np.random.default_rng(4)
    for x, base, width in CLOUDS:
        shape = cloud(x, base, width, random)
        shape = union(shape.moved(wrap, 0) for wrap in (-SKY_WIDTH, 0, SKY_WIDTH))
        canvas.fill(shape, rgb("#D3E6FF"))
        canvas.fill(shape & shape.moved(-width * 0.02, -width * 0.05),
                    vertical(base - width * 0.25, base, WHITE, rgb("#EEF6FF")))
    canvas.flood(vertical(SKY_HEIGHT - 38, SKY_HEIGHT - 2, (*HAZE, 0), HAZE))
    return canvas.image().convert("RGB")


def _water(size=128, cells=4):
    """Bright borders between wobbly cells, measured on a torus so that the pattern tiles."""
    random = np.random.default_rng(7)
    y, x = np.mgrid[0:size, 0:size] / size
    tau = 2 * np.pi
    x, y = (x + 0.022 * np.sin(tau * 3 * y) + 0.012 * np.sin(tau * (2 * x + 4 * y)),
            y + 0.022 * np.sin(tau * 3 * x + 1) + 0.012 * np.sin(tau * (4 * x - 2 * y)))
    seeds = [((column + 0.5 * (row % 2) + random.uniform(-0.3, 0.3)) / cells, (row + random.uniform(-0.3, 0.3)) / cells)
             for row in range(cells) for column in range(cells)]
    distances = np.array([np.hypot((x - u + 0.5) % 1 - 0.5, (y - v + 0.5) % 1 - 0.5) for u, v in seeds])
    nearest = distances.min(axis=0)
    crowding = np.exp((nearest - distances) / 0.017).sum(axis=0) - 1
    value = 0.36 + 0.9 * nearest + 0.44 * np.tanh(1.3 * crowding)
    return Image.fromarray((np.clip(value, 0, 1) * 255).astype(np.uint8))


def _star_field():
    """Scattered stars, clear of the edges so that the pattern tiles."""
    canvas = Canvas(256, 256)
    for index, (x, y, radius) in enumerate(((36, 30, 17), (150, 52, 10), (222, 20, 8), (92, 104, 9), (206, 124, 18),
                                            (24, 164, 9), (124, 188, 15), (230, 216, 10), (66, 234, 8))):
        canvas.fill(star(x, y, radius, radius / 2, rounding=1.5), WHITE if index % 2 else rgb("#FFE066"))
    return canvas.image()


def build():
    for name, image in _particles():
        save(image, f"particles/{name}.png")
    save(_sky(), "sky.png")
    save(_water(), "water.png")
    save(_star_field(), "star_field.png")
