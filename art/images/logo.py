"""The game's logo and window icon."""

from canvas import Canvas, portrait, radial, save
from colours import BLUE, CYAN, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, darker, lighter
from shapes import box, circle, ellipse, star, text, text_width, union
from ui import sunburst

WIDTH, HEIGHT = 900, 320
# Each letter's colour, size, tilt and centre line.
LETTERS = [("G", YELLOW, 236, -8, 180), ("I", GREEN, 160, -4, 200), ("Z", CYAN, 196, 3, 170),
           ("M", PINK, 192, -2, 172), ("I", ORANGE, 156, 4, 194), ("T", PURPLE, 196, 3, 172), ("S", RED, 212, 9, 184)]
GAP = 17
DEPTH = 16


def _eye(canvas, x, y, glance):
    """Stands in for the dot of an i."""
    canvas.fill(circle(x, y, 33), INK)
    canvas.glossy(circle(x, y, 27), WHITE, 3)
    canvas.fill(ellipse(x + glance, y + 2, 13, 15), INK)
    canvas.fill(circle(x + glance - 4, y - 4, 5), WHITE)


def logo():
    canvas = Canvas(WIDTH, HEIGHT)
    widths = [text_width(letter, size) for letter, _, size, _, _ in LETTERS]
    left = (WIDTH - sum(widths) - GAP * (len(widths) - 1)) / 2
    faces, eyes = [], []
    for (letter, colour, size, tilt, y), width in zip(LETTERS, widths):
        x = left + width / 2
        left += width + GAP
        faces.append((text(letter, x, y, size).grown(4).turned(tilt, x, y), colour, y))
        if letter == "I":
            eyes.append((x + tilt * 1.6, y - 96))

    whole = union([face for face, _, _ in faces] + [circle(x, y, 24) for x, y in eyes] + [box(110, 150, 790, 215, 20)])
    rim = union(whole.grown(25).moved(0, drop) for drop in (0, DEPTH / 2, DEPTH + 2))
    canvas.backing(rim, 5, 5)
    canvas.glossy(rim, WHITE, 4)
    canvas.backing(whole, 14, DEPTH)
    for face, colour, y in faces:
        canvas.backing(face, 6, DEPTH)
        canvas.fill(union(face.moved(0, drop) for drop in range(0, DEPTH, 2)), darker(colour, 0.75))
        canvas.glossy(face, colour, 5, (y - 80, y + 80))
        canvas.fill(face.grown(-7) & ellipse(WIDTH / 2, y - 110, 700, 104), (*WHITE, 0.24))
    for (x, y), glance in zip(eyes, (6, -6)):
        _eye(canvas, x, y, glance)
    for x, y, size in ((52, 52, 24), (846, 58, 20), (760, 36, 12)):
        sparkle = star(x, y, size, size * 0.36, 4, 2)
        canvas.backing(sparkle, 4, 2)
        canvas.fill(sparkle, lighter(YELLOW, 0.3))
    return canvas.image()


def window_icon():
    canvas = Canvas(128, 128)
    tile = box(5, 5, 123, 123, 28)
    canvas.fill(tile.grown(4), INK)
    canvas.fill(tile, radial(64, 64, 10, 80, CYAN, BLUE))
    canvas.fill(tile & sunburst(64, 64, 100, 10), (*WHITE, 0.2))
    canvas.picture(portrait("zestling"), 64, 63, 112)
    return canvas.image()


def build():
    save(logo(), "logo.png")
    save(window_icon(), "window_icon.png")
