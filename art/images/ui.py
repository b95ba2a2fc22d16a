"""Panels, buttons and other widgets, at two pixels to each unit of the 1280x720 layout."""

import json

import numpy as np
from PIL import Image

from canvas import OUTPUT, Canvas, radial, save, vertical
from colours import (BLUE, CREAM, GREEN, GREY, INK, PURPLE, RED, SAND, STEEL, WHITE, YELLOW, darker, lighter, mix,
                     rgb)
from shapes import box, circle, ellipse, line, path, union

BUTTON_COLOURS = {"green": GREEN, "blue": BLUE, "yellow": YELLOW, "red": RED, "purple": PURPLE, "grey": GREY}
OUTLINE = 6
LIP = 13
PRESS_TRAVEL = 8
SHADOW = (*INK, 0.28)


def _keycap(canvas, face, colour, pressed, span):
    """A face standing on a darker lip. Returns the face where it ends up."""
    travel = PRESS_TRAVEL if pressed else 0
    top = face.moved(0, travel)
    body = union(face.moved(0, drop) for drop in range(travel, LIP + 1))
    if pressed:
        colour = darker(colour, 0.16)
    canvas.fill(body.grown(OUTLINE).moved(0, 4), SHADOW)
    canvas.fill(body.grown(OUTLINE), INK)
    canvas.fill(body, darker(colour, 0.6))
    canvas.fill(top, lighter(colour, 0.42))
    canvas.fill(top & top.moved(0, 4), vertical(*span, lighter(colour, 0.2), colour, darker(colour, 0.14)))
    return top, travel


def button(colour, pressed):
    canvas = Canvas(112, 128)
    top, travel = _keycap(canvas, box(7, 7, 105, 104, 28), colour, pressed, (10, 104))
    canvas.fill(top.grown(-7) & box(0, 0, 112, 52 + travel, 0), vertical(10, 62, (*WHITE, 0.3), (*WHITE, 0.08)))
    canvas.fill(ellipse(26, 24, 9, 5).turned(-38, 26, 24).moved(0, travel), (*WHITE, 0.85))
    return canvas


def round_button(colour, pressed):
    canvas = Canvas(160, 160)
    top, travel = _keycap(canvas, ellipse(80, 72, 69, 65), colour, pressed, (10, 136))
    canvas.fill(top.grown(-8) & ellipse(80, 20 + travel, 90, 54), vertical(10, 80, (*WHITE, 0.34), (*WHITE, 0.08)))
    canvas.fill(ellipse(40, 33, 12, 6).turned(-44, 40, 33).moved(0, travel), (*WHITE, 0.85))
    return canvas


def interact_button(colour, icon):
    """A round button with its icon drawn in, as large as it is shown."""
    canvas = Canvas(240, 240)
    canvas.picture(round_button(colour, False).image(), 120, 120, 240)
    canvas.picture(Image.open(OUTPUT / "icons" / f"{icon}.png"), 120, 110, 144)
    return canvas


def touch_button(pressed):
    canvas = Canvas(192, 192)
    disc = circle(96, 96, 84 if pressed else 89)
    canvas.fill(disc, (*WHITE, 0.5) if pressed else vertical(0, 192, (*INK, 0.3), (*INK, 0.52)))
    canvas.fill(disc.grown(5) - disc.grown(-1), (*INK, 0.75))
    canvas.fill(disc - disc.grown(-7), YELLOW if pressed else vertical(0, 192, WHITE, STEEL))
    canvas.fill(disc.grown(-14) & ellipse(96, 24, 110, 64), vertical(16, 90, (*WHITE, 0.26), (*WHITE, 0.03)))
    return canvas


def panel():
    canvas = Canvas(176, 192)
    frame = box(7, 7, 169, 176, 52)
    paper = box(21, 21, 155, 153, 39)
    canvas.fill(frame.grown(OUTLINE).moved(0, 9), SHADOW)
    canvas.fill(frame.grown(OUTLINE), INK)
    canvas.fill(frame, BLUE)
    canvas.fill(frame - frame.moved(0, -10), darker(BLUE, 0.55))
    canvas.fill(frame - frame.moved(0, 5), lighter(BLUE, 0.5))
    canvas.fill(paper.grown(3), darker(BLUE, 0.7))
    canvas.fill(paper, CREAM)
    canvas.fill(paper - paper.moved(0, 7), SAND)
    return canvas


def plate():
    canvas = Canvas(72, 72)
    shape = box(1, 1, 71, 71, 28)
    canvas.fill(shape, (*INK, 0.72))
    canvas.fill(shape.grown(-3) - shape.grown(-6), (*WHITE, 0.16))
    return canvas


def well():
    canvas = Canvas(88, 88)
    shape = box(1, 1, 87, 83, 28)
    canvas.fill(shape.moved(0, 4), (*WHITE, 0.9))
    canvas.fill(shape, mix(SAND, CREAM, 0.25))
    canvas.fill(shape - shape.moved(0, 7), mix(SAND, rgb("#A9773F"), 0.35))
    return canvas


def ribbon(colour):
    canvas = Canvas(288, 144)
    tail = path("M10 44 L84 44 84 128 10 128 30 86", 3)
    fold = path("M54 106 L87 106 87 130")
    band = box(52, 7, 236, 108, 16)
    canvas.backing(tail + tail.mirrored(144), OUTLINE, 4)
    canvas.glossy(tail + tail.mirrored(144), darker(colour, 0.35))
    canvas.fill(fold + fold.mirrored(144), darker(colour, 0.95))
    canvas.backing(band, OUTLINE, 0)
    canvas.glossy(band, colour, 7, (0, 110))
    canvas.fill(box(62, 17, 226, 54, 9), (*WHITE, 0.14))
    return canvas


def card():
    canvas = Canvas(96, 112)
    shape = box(7, 7, 89, 100, 26)
    canvas.fill(shape.grown(5).moved(0, 6), SHADOW)
    canvas.fill(shape.grown(5), INK)
    canvas.fill(shape, WHITE)
    canvas.fill(shape - shape.moved(0, -10), (0.72, 0.72, 0.79))
    return canvas


def pill():
    canvas = Canvas(72, 64)
    shape = box(5, 5, 67, 59, 27)
    canvas.fill(shape.grown(4), INK)
    canvas.fill(shape, WHITE)
    canvas.fill(shape - shape.moved(0, -6), (0.78, 0.78, 0.84))
    return canvas


def flat(shape, size):
    canvas = Canvas(size, size)
    canvas.fill(shape, WHITE)
    return canvas


def bar_frame():
    canvas = Canvas(72, 56)
    shape = box(1, 1, 71, 55, 27)
    trough = shape.grown(-8)
    canvas.fill(shape, INK)
    canvas.fill(shape.grown(-4), vertical(0, 56, WHITE, STEEL))
    canvas.fill(trough, lighter(INK, 0.14))
    canvas.fill(trough - trough.moved(0, 6), INK)
    return canvas


def bar_fill():
    canvas = Canvas(56, 40)
    canvas.fill(box(0, 0, 56, 40, 20), vertical(0, 40, (0.92,) * 3, (0.9,) * 3, (0.7, 0.7, 0.74)))
    canvas.fill(box(11, 5, 45, 16, 5.5), WHITE)
    return canvas


def toggle_track(colour):
    canvas = Canvas(176, 88)
    shape = box(7, 7, 169, 81, 37)
    canvas.fill(shape.grown(OUTLINE), INK)
    canvas.fill(shape, colour)
    canvas.fill(shape - shape.moved(0, 10), darker(colour, 0.45))
    return canvas


def knob(size):
    canvas = Canvas(size, size)
    middle = size / 2
    disc = circle(middle, middle - 2, middle - 9)
    dimple = circle(middle, middle - 5, size * 0.22)
    canvas.backing(disc, OUTLINE, 4)
    canvas.glossy(disc, lighter(STEEL, 0.6), size / 16)
    canvas.fill(dimple, vertical(size * 0.2, size * 0.7, STEEL, WHITE))
    return canvas


def input_field():
    canvas = Canvas(88, 88)
    shape = box(6, 6, 82, 82, 24)
    canvas.fill(shape.grown(5), INK)
    canvas.fill(shape, WHITE)
    canvas.fill(shape - shape.moved(0, 8), STEEL)
    return canvas


def stick_base():
    canvas = Canvas(288, 288)
    disc = circle(144, 144, 137)
    canvas.fill(disc, radial(144, 144, 40, 137, (*INK, 0.16), (*INK, 0.45)))
    canvas.fill(disc.grown(5) - disc.grown(-1), (*INK, 0.65))
    canvas.fill(disc - disc.grown(-7), (*WHITE, 0.92))
    pointer = path("M144 30 L158 45 130 45", 4)
    canvas.fill(union(pointer.turned(90 * quarter, 144, 144) for quarter in range(4)), (*WHITE, 0.8))
    return canvas


def glow(shape, size):
    canvas = Canvas(size, size)
    canvas.soft(shape.grown(8) - shape.grown(-5), WHITE, 5)
    canvas.fill(shape.grown(3) - shape.grown(-3), WHITE)
    return canvas


def sunburst(x, y, reach, count=14):
    half_width = reach * np.tan(np.pi / count / 2)
    ray = path(f"M{x} {y} L{x - half_width} {y - reach} {x + half_width} {y - reach}")
    return union(ray.turned(360 * index / count, x, y) for index in range(count))


def rays():
    canvas = Canvas(320, 320)
    canvas.fill(sunburst(160, 160, 160, 12), radial(160, 160, 20, 158, WHITE, (*WHITE, 0.6), (*WHITE, 0)))
    canvas.flood(radial(160, 160, 0, 100, (*WHITE, 0.9), (*WHITE, 0.3), (*WHITE, 0)))
    return canvas


def speech():
    canvas = Canvas(144, 128)
    shape = box(7, 7, 137, 94, 30) + path("M42 90 L70 90 42 116", 2)
    canvas.backing(shape, 5, 3)
    canvas.fill(shape, WHITE)
    canvas.fill(shape - shape.moved(0, -6), STEEL)
    return canvas


def notice():
    canvas = Canvas(112, 104)
    shape = box(6, 6, 106, 94, 34)
    canvas.fill(shape.grown(5).moved(0, 4), SHADOW)
    canvas.fill(shape.grown(5), (*INK, 0.88))
    canvas.fill(shape - shape.grown(-5), vertical(0, 104, lighter(YELLOW, 0.4), YELLOW))
    return canvas


def warning_banner():
    canvas = Canvas(240, 128)
    shape = box(7, 7, 233, 117, 26)
    stripes = union(line(f"M{x} 128 L{x + 50} 0", 13) for x in range(-50, 80, 28))
    ends = shape & box(0, 0, 52, 128, 0)
    canvas.backing(shape, OUTLINE, 4)
    canvas.glossy(shape, darker(RED, 0.15), 6)
    for side, hatching in ((ends, stripes), (ends.mirrored(120), stripes.mirrored(120))):
        canvas.fill(side.grown(4) & shape, INK)
        canvas.fill(side - hatching, YELLOW)
    return canvas


def warning_vignette():
    y, x = np.meshgrid(np.linspace(-1, 1, 72), np.linspace(-1, 1, 128), indexing="ij")
    edge = np.clip(((x ** 4 + y ** 4) ** 0.25 - 0.6) / 0.5, 0, 1)
    image = Image.new("RGBA", (128, 72), (255, 36, 52))
    image.putalpha(Image.fromarray((edge ** 2 * 225).astype(np.uint8)))
    return image


def _widgets():
    """Yields each widget's name, canvas and nine-slice borders (none when it is drawn whole)."""
    for suffix, pressed in (("", False), ("_pressed", True)):
        for name, colour in BUTTON_COLOURS.items():
            yield f"button_{name}{suffix}", button(colour, pressed), [40, 44, 40, 54]
            yield f"round_{name}{suffix}", round_button(colour, pressed), None
        yield f"round_touch{suffix}", touch_button(pressed), None
    yield "panel", panel(), [68, 70, 68, 80]
    yield "plate", plate(), [32, 32, 32, 32]
    yield "well", well(), [34, 38, 34, 36]
    yield "ribbon", ribbon(PURPLE), [100, 0, 100, 0]
    yield "card", card(), [36, 36, 36, 50]
    yield "pill", pill(), [32, 31, 32, 31]
    yield "rounded", flat(box(0, 0, 56, 56, 24), 56), [26, 26, 26, 26]
    yield "disc", flat(circle(64, 64, 63), 128), None
    yield "bar_frame", bar_frame(), [28, 27, 28, 27]
    yield "bar_fill", bar_fill(), [20, 19, 20, 19]
    yield "toggle_track", toggle_track(darker(GREY, 0.15)), None
    yield "toggle_track_on", toggle_track(GREEN), None
    yield "toggle_knob", knob(96), None
    yield "input_field", input_field(), [32, 40, 32, 32]
    yield "stick_base", stick_base(), None
    yield "stick_knob", knob(144), None
    yield "glow_ring", glow(circle(96, 96, 74), 192), None
    yield "glow_frame", glow(box(22, 22, 106, 106, 30), 128), [56, 56, 56, 56]
    yield "rays", rays(), None
    yield "speech", speech(), [80, 40, 40, 70]
    yield "notice", notice(), [44, 44, 44, 48]
    yield "warning_banner", warning_banner(), [62, 0, 62, 0]


def build():
    entries = []
    for name, canvas, borders in _widgets():
        save(canvas.image(), f"ui/{name}.png")
        if borders:
            entries.append(f'  "{name}": {json.dumps(borders)}')
    save(interact_button(BLUE, "pick_up").image(), "ui/interact_collect.png")
    save(interact_button(GREEN, "place").image(), "ui/interact_place.png")
    save(warning_vignette(), "ui/warning_vignette.png")
    (OUTPUT / "ui" / "borders.json").write_text("{\n" + ",\n".join(sorted(entries)) + "\n}\n")
