"""The 128x128 icons. Each is a list of layers, painted back to front inside one ink outline."""

from typing import NamedTuple

from canvas import Canvas, save
from colours import (BLUE, CREAM, CYAN, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, STEEL, WHITE, WOOD, YELLOW,
                     darker, lighter)
from shapes import Shape, arc, box, circle, ellipse, line, path, star, text, union

SIZE = 128
SHINE = (*WHITE, 0.75)


class Layer(NamedTuple):
    shape: Shape
    colour: tuple
    raised: bool


def solid(shape, colour=WHITE):
    """An outlined, bevelled piece."""
    return [Layer(shape, colour, True)]


def mark(shape, colour=INK):
    """A flat detail on the pieces below it."""
    return [Layer(shape, colour, False)]


def placed(layers, x=64, y=64, scale=1, degrees=0):
    """The layers with their centre moved to (x, y)."""
    return [layer._replace(shape=layer.shape.turned(degrees).scaled(scale).moved(x - 64, y - 64))
            for layer in layers]


def coin():
    face = circle(64, 60, 37)
    return (solid(circle(64, 62, 51), YELLOW) + mark(face, darker(YELLOW, 0.4))
            + mark(face & face.moved(0, 4), darker(YELLOW, 0.14))
            + mark(star(64, 66, 23, 11, rounding=3), darker(YELLOW, 0.55))
            + mark(star(64, 62, 23, 11, rounding=3), lighter(YELLOW, 0.7)) + mark(arc(64, 61, 44, 200, 245, 5), SHINE))


def coin_stack(x, bottom, count, radius=24):
    layers = []
    for y in range(bottom, bottom - 13 * count, -13):
        top = ellipse(x, y - 9, radius, 10)
        layers += solid(top + box(x - radius, y - 9, x + radius, y, 0) + ellipse(x, y, radius, 10), darker(YELLOW, 0.15))
        layers += mark(top, lighter(YELLOW, 0.4)) + mark(top.grown(-5), YELLOW)
    return layers


def arrow(colour=WHITE):
    """Points up."""
    return solid(path("M64 15 L104 59 80 59 80 108 48 108 48 59 24 59", 5), colour)


def critter(colour=YELLOW):
    """A small round gizmit."""
    eye = ellipse(47, 64, 7, 10)
    glint = circle(45, 60, 3)
    return (solid(ellipse(76, 20, 16, 8).turned(-25, 76, 20), GREEN) + solid(ellipse(64, 68, 47, 43), colour)
            + mark(eye + eye.mirrored() + arc(64, 77, 11, 25, 155, 6)) + mark(glint + glint.moved(34, 0), WHITE)
            + mark(circle(32, 81, 7) + circle(96, 81, 7), (*RED, 0.5)))


def house():
    return (solid(box(86, 18, 100, 48, 3), STEEL) + solid(box(27, 52, 101, 110, 7), CREAM)
            + solid(line("M17 62 L64 20 111 62", 18) + path("M30 54 L64 22 98 54"), RED)
            + solid(box(52, 74, 76, 120, 12) & box(0, 0, 128, 110, 0), BLUE))


def open_hand(colour=SKIN):
    fingers = ("M42 70 L36 32", "M58 66 L56 20", "M74 66 L77 22", "M88 72 L96 36")
    hand = union(line(finger, 15) for finger in fingers) + line("M46 96 L19 70", 17) + box(35, 54, 96, 110, 25)
    return solid(hand, colour) + mark(arc(68, 96, 16, 215, 300, 3.5), darker(colour, 0.5))


def runner(limbs, head):
    return solid(line(limbs, 14) + circle(*head, 13))


def fish(colour=ORANGE):
    fins = path("M92 64 L114 42 C109 58 109 70 114 86", 3) + path("M44 38 C54 18 72 22 80 44", 2)
    body = path("M11 66 C26 24 76 26 98 64 76 102 28 104 11 66", 2)
    return (solid(fins, darker(colour, 0.3)) + solid(body, colour)
            + mark(body & (arc(26, 64, 32, -60, 60, 9) + arc(44, 64, 34, -60, 60, 6)), CREAM)
            + mark(circle(34, 57, 9), WHITE) + mark(circle(33, 57, 5.5) + arc(19, 66, 10, 20, 90, 3.5)))


def bat():
    barrel = path("M53 14 C53 -4 75 -4 75 14 75 50 69 66 68 118 L60 118 C59 66 53 50 53 14", 2)
    return (solid(barrel, lighter(WOOD, 0.15)) + mark(barrel & box(0, 88, 128, 128, 0), RED)
            + solid(box(54, 116, 74, 126, 5), WOOD) + mark(line("M59 12 L60 44", 4), SHINE))


def video():
    return (solid(box(12, 24, 116, 100, 14), PURPLE)
            + mark(union(box(x, y, x + 10, y + 11, 3) for x in (19, 99) for y in (35, 55, 75)), CREAM)
            + solid(path("M54 45 L80 61 54 77", 4)))


def wave():
    water = path("M12 108 C16 60 34 18 74 18 98 18 110 34 108 52 96 42 76 46 76 66 76 86 96 94 114 94 L114 108", 2)
    foam = union(circle(*bubble) for bubble in ((50, 30, 10), (66, 23, 12), (84, 24, 12), (99, 34, 11), (106, 48, 8)))
    return (solid(water, BLUE) + mark(line("M32 96 C34 76 40 60 52 52 M52 98 C50 86 52 76 57 68", 5), CYAN)
            + solid(foam))


def monster():
    horn = path("M26 50 C12 40 12 24 18 12 24 26 36 28 46 30", 2)
    eye = path("M32 50 L58 61 C54 76 30 72 32 50")
    fang = path("M42 82 L56 82 49 95", 1)
    return (solid(horn + horn.mirrored(), CREAM) + solid(box(17, 27, 111, 112, 38), PURPLE)
            + solid(eye + eye.mirrored(), YELLOW) + mark(circle(47, 63, 4.5) + circle(81, 63, 4.5))
            + mark(box(34, 80, 94, 102, 11)) + mark(fang + fang.mirrored(), WHITE))


def alert():
    return placed(solid(path("M64 18 L112 102 16 102", 9), YELLOW)
                  + mark(line("M64 44 L64 72", 15) + circle(64, 93, 9)), 98, 95, 0.42)


def _actions():
    rod = (solid(line("M18 110 C34 60 56 26 92 15", 8), WOOD) + solid(line("M17 111 L26 86", 13), BLUE)
           + solid(circle(39, 90, 9), STEEL))
    bobber = circle(95, 84, 18)
    mask = path("M10 50 C26 30 50 40 64 44 78 40 102 30 118 50 118 84 86 92 64 74 42 92 10 84 10 50")
    eye = ellipse(41, 60, 13, 10).turned(15, 41, 60)
    pointing = line("M56 80 L56 38", 18) + box(47, 66, 104, 113, 19) + line("M58 104 L32 80", 17)
    return {
        "jump": solid(line("M36 108 L92 108", 12), CYAN) + solid(line("M30 84 L64 56 98 84", 17), lighter(CYAN, 0.6))
        + solid(line("M30 48 L64 20 98 48", 17)),
        "sprint": solid(line("M12 38 L28 38 M10 60 L22 60 M12 80 L24 80", 6), YELLOW)
        + runner("M76 44 L62 74 84 86 80 108 M62 74 L52 96 30 102 M42 56 L54 42 76 44 92 62 109 56", (88, 23)),
        "pick_up": placed(critter(), 52, 74, 0.82) + placed(arrow(GREEN), 95, 38, 0.52),
        "collect": placed(coin(), 66, 40, 0.58)
        + solid(line("M24 96 C40 84 54 88 72 90 M28 102 C60 112 80 110 110 84", 17) + line("M30 98 L70 99", 12), SKIN)
        + mark(line("M58 99 L76 99", 3.5), darker(SKIN, 0.6)) + solid(box(10, 82, 27, 114, 5), BLUE),
        "place": solid(ellipse(64, 98, 52, 16), CYAN) + placed(critter(), 52, 66, 0.68)
        + placed(arrow(GREEN), 97, 36, 0.48, 180),
        "steal": solid(circle(64, 64, 48), SKIN) + solid(circle(64, 62, 50) & box(0, 0, 128, 36, 0), RED)
        + solid(mask, lighter(INK, 0.14)) + mark(eye + eye.mirrored(), WHITE)
        + mark(circle(46, 61, 5.5) + circle(92, 60, 5.5) + line("M52 95 C62 100 74 98 82 90", 5)),
        "swing": solid(arc(44, 88, 66, 248, 288, 7) + arc(44, 88, 46, 244, 280, 6), CYAN)
        + placed(bat(), 62, 64, 0.98, 45),
        "slap": placed(open_hand(), 66, 63, 0.96, 12),
        "cast": solid(line("M94 16 L95 64", 2)) + rod + solid(line("M95 60 L95 70", 6), RED) + solid(bobber)
        + mark(bobber & box(0, 0, 128, 84, 0), RED) + mark(circle(88, 75, 3.5), SHINE),
        "tap": solid(arc(56, 38, 25, 160, 380, 7), YELLOW) + solid(pointing)
        + mark(line("M66 68 L66 80 M79 68 L79 81 M92 71 L92 82", 3)),
        "cancel": solid(circle(64, 62, 50), RED) + solid(line("M46 44 L82 80 M82 44 L46 80", 14)),
        "base": placed(house(), 58, 56, 0.88) + placed(solid(circle(64, 64, 54), GREEN), 95, 93, 0.46)
        + placed(arrow(), 94, 92, 0.3, -90),
    }


def _controls():
    chevron = line("M80 22 L42 62 80 102", 23)
    wedge = path("M18 32 L52 62 18 92", 5)
    zigzag = line("M20 38 L12 50 20 62 12 74 20 86", 6)
    cog = circle(64, 62, 39) + union(box(53, 10, 75, 40, 6).turned(45 * tooth, 64, 62) for tooth in range(8))
    return {
        "pause": solid(box(26, 18, 54, 106, 10) + box(74, 18, 102, 106, 10)),
        "play": solid(path("M38 23 L102 62 38 101", 9)),
        "restart": solid(arc(63, 66, 36, 15, 305, 19) + path("M102 16 L107 54 69 49", 3)),
        "check": solid(line("M23 66 L51 94 105 32", 24), GREEN),
        "close": solid(line("M30 28 L98 96 M98 28 L30 96", 24)),
        "back": solid(path("M14 50 L50 18 50 82", 4) + line("M48 50 L76 50 C114 50 114 101 76 101 L56 101", 21)),
        "left": solid(chevron),
        "right": solid(chevron.mirrored()),
        "plus": solid(line("M64 23 L64 101 M25 62 L103 62", 26)),
        "skip": solid(wedge + wedge.moved(38, 0) + box(97, 27, 114, 97, 6)),
        "arrow": arrow(),
        "settings": solid(cog - circle(64, 62, 17), lighter(STEEL, 0.5)),
        "music": solid(ellipse(34, 96, 19, 15) + ellipse(88, 86, 19, 15) + line("M47 94 L47 30 M101 84 L101 20", 12)
                       + path("M44 26 L104 14 104 34 44 46", 3)),
        "sound": solid(path("M16 48 L34 48 60 24 60 100 34 76 16 76", 5) + arc(62, 62, 25, -38, 38, 10)
                       + arc(62, 62, 47, -42, 42, 10)),
        "vibration": solid(zigzag + zigzag.mirrored())
        + solid(box(37, 13, 91, 111, 11)) + mark(box(44, 24, 84, 90, 4), BLUE) + mark(circle(64, 98, 4)),
        "exit": solid(box(16, 14, 76, 110, 8), WOOD) + mark(box(26, 24, 66, 100, 3), lighter(INK, 0.12))
        + placed(arrow(), 81, 62, 0.66, 90),
    }


def _things():
    gold_star = solid(star(64, 66, 48, 25, rounding=6), YELLOW) + mark(line("M62 28 L55 44", 5), SHINE)
    flaps = [box(12 + index * 20.8, 10, 32.8 + index * 20.8, 62, 10.4) & box(0, 32, 128, 64, 0) for index in range(5)]
    canopy = union(flaps) + path("M26 18 L102 18 114 32 14 32", 2)
    bow = path("M64 38 C40 42 26 30 34 18 42 8 58 18 64 38")
    shield = path("M64 13 C78 22 92 25 106 25 108 70 96 98 64 113 32 98 20 70 22 25 36 25 50 22 64 13", 2)
    pencil = (solid(path("M50 96 L78 96 64 124", 1), SKIN) + mark(path("M58 113 L70 113 64 126"))
              + solid(box(49, 2, 79, 30, 8), PINK) + solid(box(49, 24, 79, 96, 1), YELLOW)
              + mark(line("M59 38 L59 92 M69 38 L69 92", 2.5), darker(YELLOW, 0.45)) + solid(box(48, 22, 80, 32, 2), STEEL))
    tag = path("M64 8 L94 38 94 112 34 112 34 38", 5) - circle(64, 30, 8)
    cloth = path("M30 18 C56 4 76 34 110 20 L110 70 C76 84 56 54 30 68")
    squares = union(box(30 + 20 * x, 4 + 19 * y, 50 + 20 * x, 23 + 19 * y, 0)
                    for x in range(4) for y in range(4) if (x + y) % 2)
    pan = (solid(line("M64 66 L64 120", 12), BLUE) + solid(circle(64, 40, 30), STEEL)
           + mark(circle(64, 40, 22), lighter(INK, 0.25)) + mark(circle(60, 43, 13) + circle(69, 36, 11), WHITE)
           + mark(circle(63, 41, 7), YELLOW))
    return {
        "home": house(),
        "shop": solid(box(21, 44, 107, 110, 6), CREAM) + solid(box(32, 72, 62, 94, 4), CYAN)
        + solid(box(74, 72, 96, 110, 4), BLUE) + solid(canopy, darker(RED, 0.2))
        + mark(union(flaps[0::2]), RED) + mark(union(flaps[1::2]), WHITE),
        "coin": coin(),
        "coins": coin_stack(44, 88, 5, 31) + placed(coin(), 86, 83, 0.62),
        "coin_pile": coin_stack(64, 78, 5) + coin_stack(33, 96, 3, 22) + coin_stack(95, 96, 4, 22)
        + placed(coin(), 62, 94, 0.44) + solid(star(22, 28, 13, 4, 4, 1)),
        "video": video(),
        "no_ad": solid(circle(64, 62, 48)) + mark(text("AD", 64, 62, 50, 1))
        + mark(line("M31 29 L97 95", 9), RED) + solid(arc(64, 62, 48, 0, 360, 11), RED),
        "lock": solid(line("M42 60 L42 42 C42 11 86 11 86 42 L86 60", 13), STEEL) + solid(box(22, 53, 106, 112, 14), YELLOW)
        + mark(circle(64, 75, 9) + line("M64 78 L64 94", 8)),
        "gift": solid(bow + bow.mirrored(), YELLOW) + solid(box(23, 56, 105, 112, 7), RED)
        + solid(box(15, 38, 113, 62, 6), lighter(RED, 0.1)) + solid(box(54, 38, 74, 112, 2), YELLOW),
        "calendar": solid(box(16, 22, 112, 112, 13)) + solid(box(16, 22, 112, 112, 13) & box(0, 0, 128, 48, 0), RED)
        + solid(line("M41 14 L41 30 M87 14 L87 30", 9), STEEL) + mark(text("7", 64, 79, 56, 1)),
        "clock": solid(circle(64, 62, 51), BLUE) + solid(circle(64, 61, 37)) + mark(line("M64 36 L64 61 81 71", 7))
        + mark(circle(64, 61, 6), RED),
        "star": gold_star,
        "rate": solid(box(12, 14, 116, 94, 22) + path("M34 90 L60 90 32 112", 2), PINK) + placed(gold_star, 64, 52, 0.58),
        "privacy": solid(shield, BLUE) + mark(shield.grown(-7) & box(0, 0, 64, 128, 0), (*WHITE, 0.22))
        + solid(circle(64, 52, 12) + path("M64 54 L72 82 56 82", 2)),
        "speed": solid(path("M62 12 L94 12 76 48 102 48 44 113 56 70 28 70", 3), YELLOW)
        + mark(line("M65 20 L48 48", 4), SHINE),
        "capacity": solid(arc(64, 28, 14, 180, 360, 7), WOOD) + solid(box(12, 66, 116, 104, 10), darker(ORANGE, 0.3))
        + solid(box(25, 26, 103, 112, 22), ORANGE) + solid(box(40, 76, 88, 102, 8), YELLOW)
        + solid(box(25, 26, 103, 62, 18), RED) + solid(box(57, 52, 71, 70, 4), STEEL),
        "sell": placed(solid(tag, GREEN), 64, 60, 0.94, 42) + solid(text("$", 55, 70, 56, 1)),
        "gear": placed(bat(), 64, 62, 0.98, -45) + placed(pan, 64, 64, 0.98, 45),
        "character": solid(ellipse(64, 112, 44, 34) & box(0, 0, 128, 112, 0), ORANGE) + solid(circle(64, 51, 32), SKIN)
        + solid((circle(64, 46, 34) & box(0, 0, 128, 38, 0)) + line("M34 37 L106 37", 8), PURPLE)
        + mark(ellipse(52, 55, 4, 6) + ellipse(76, 55, 4, 6) + arc(64, 62, 10, 35, 145, 4)),
        "fish": fish(),
        "run_mode": solid(cloth) + mark(cloth & squares, lighter(INK, 0.1))
        + solid(line("M25 18 L25 110", 9) + circle(25, 16, 8), YELLOW),
        "wave_warning": placed(wave(), 60, 60, 0.96) + alert(),
        "monster_warning": placed(monster(), 59, 59, 0.94) + alert(),
        "pencil": placed(pencil, 63, 63, 1, 45),
    }


def paint(layers, size=SIZE):
    canvas = Canvas(size, size)
    layers = [layer._replace(shape=layer.shape.scaled(size / SIZE, 0, 0)) for layer in layers]
    unit = size / SIZE
    canvas.backing(union(layer.shape for layer in layers if layer.raised), 5.5 * unit, 4 * unit)
    for shape, colour, raised in layers:
        if raised:
            canvas.fill(shape.grown(3.2 * unit), INK)
            canvas.glossy(shape, colour, 3.2 * unit)
        else:
            canvas.fill(shape, colour)
    return canvas.image()


def build():
    for name, layers in (_actions() | _controls() | _things()).items():
        save(paint(layers), f"icons/{name}.png")
