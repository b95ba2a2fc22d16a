"""House ads: cards about the game's own gizmits and modes."""

import numpy as np

import icons
from canvas import Canvas, portrait, radial, save, vertical
from colours import BLUE, CYAN, GREEN, INK, ORANGE, PURPLE, SAND, WHITE, YELLOW, darker, lighter
from effects import cloud
from logo import logo
from shapes import box, circle, ellipse, line, path, star, text, union
from ui import sunburst

BANNER, RECTANGLE, FULL = (640, 100), (450, 375), (1024, 576)


class Card(Canvas):
    """A sunburst of one colour, spreading from `focus`, to put a scene on."""

    def __init__(self, size, colour, focus):
        super().__init__(*size)
        reach = max(size)
        self.flood(radial(*focus, 0, reach * 0.7, lighter(colour, 0.5), colour, darker(colour, 0.35)))
        self.fill(sunburst(*focus, reach * 1.3), (*WHITE, 0.13))

    def words(self, words, x, y, size, colour=WHITE):
        shape = text(words, x, y, size)
        self.backing(shape, size * 0.11, size * 0.08)
        self.fill(shape, vertical(y - size / 2, y + size / 2, WHITE, colour, colour))

    def gizmit(self, name, x, feet, size, degrees=0, shadow=True):
        if shadow:
            self.fill(ellipse(x, feet - size * 0.04, size * 0.32, size * 0.06), (*INK, 0.25))
        self.picture(portrait(name), x, feet - size / 2, size, degrees)

    def icon(self, layers, x, y, size, degrees=0):
        self.picture(icons.paint(layers, size), x, y, size, degrees)

    def sparkles(self, *places):
        for x, y, size in places:
            self.fill(star(x, y, size, size * 0.3, 4, 1), (*WHITE, 0.9))

    def clouds(self, *places):
        random = np.random.default_rng(1)
        for place in places:
            self.fill(cloud(*place, random), (*WHITE, 0.85))

    def hill(self, top, colour):
        width, height = self.size
        shape = ellipse(width / 2, top + height / 2, width * 0.85, height / 2)
        self.fill(shape.grown(4), INK)
        self.glossy(shape, colour, 10, (top, height + 60))

    def water(self, top, colour, shift=0):
        width, height = self.size
        troughs = union(circle(x + shift, top - 42, 60) for x in range(-86, width + 86, 86))
        shape = box(-20, top, width + 20, height + 40, 0) - troughs
        self.fill(shape.moved(0, -5), WHITE)
        self.fill(shape, vertical(top, height + 60, colour, darker(colour, 0.5)))

    def finished(self):
        """The picture, framed and tagged as an advertisement."""
        whole = box(0, 0, *self.size, 0)
        self.fill(whole - whole.grown(-3), INK)
        tag = box(9, 9, 45, 31, 6)
        self.fill(tag.grown(2), INK)
        self.fill(tag, WHITE)
        self.fill(text("AD", 27, 20, 18), INK)
        return self.image().convert("RGB")


def banner(colour, headline, caption, left, right):
    card = Card(BANNER, colour, (320, 50))
    card.gizmit(left, 92, 97, 94, -6, shadow=False)
    card.gizmit(right, 572, 97, 94, 6, shadow=False)
    card.words(headline, 332, 35, 40, YELLOW)
    card.words(caption, 332, 74, 24)
    return card


def income_rectangle():
    card = Card(RECTANGLE, ORANGE, (225, 220))
    card.hill(280, GREEN)
    for place in ((66, 170, 70, -15), (384, 160, 78, 12), (104, 272, 56, 10), (356, 268, 60, -8)):
        card.icon(icons.coin(), *place)
    card.gizmit("zestling", 225, 318, 220)
    card.words("MEET ZESTLING!", 225, 66, 46, YELLOW)
    card.words("Earns coins every second", 225, 342, 29)
    return card


def epic_rectangle():
    card = Card(RECTANGLE, PURPLE, (225, 220))
    card.sparkles((50, 130, 16), (400, 120, 20), (340, 140, 9), (116, 116, 9))
    card.hill(276, YELLOW)
    card.gizmit("emberoo", 76, 312, 160, -5)
    card.gizmit("moonwhal", 370, 314, 140, 5)
    card.gizmit("regalump", 216, 316, 210)
    card.words("GO EPIC!", 225, 60, 64, YELLOW)
    card.words("Find them far down the run", 225, 342, 28)
    return card


def collection_poster():
    card = Card(FULL, BLUE, (512, 150))
    card.clouds((120, 150, 190), (900, 180, 170))
    card.hill(322, GREEN)
    card.picture(logo(), 512, 104, 520)
    back = ("jellamp", "cactoodle", "emberoo", "regalump", "teapuff", "boltbeak")
    front = ("capwick", "puddlepip", "zestling", "toastle", "mossbun", "moonwhal")
    for index, name in enumerate(back):
        card.gizmit(name, 102 + index * 164, 356 + 4 * (index - 2.5) ** 2, 160)
    for index, name in enumerate(front):
        card.gizmit(name, 147 + index * 146, 498, 146)
    card.words("COLLECT ALL 12!", 512, 528, 60, YELLOW)
    return card


def run_poster():
    card = Card(FULL, ORANGE, (700, 340))
    card.hill(420, SAND)
    surf = path("M-20 600 L-20 260 C40 170 130 140 220 150 310 160 350 230 330 280 280 240 210 270 210 350 "
                "210 450 320 480 400 520 430 540 430 570 420 600")
    card.backing(surf, 5, 0)
    card.glossy(surf, BLUE, 10, (150, 576))
    card.fill(line("M40 480 C30 380 70 280 150 236 M110 500 C90 430 104 350 150 300 M260 530 C200 500 166 460 160 410", 13), CYAN)
    foam = union(circle(*ball) for ball in ((60, 192, 24), (104, 168, 30), (156, 156, 34), (214, 156, 38), (270, 178, 38),
                                            (312, 218, 32), (332, 264, 24), (372, 296, 10), (384, 246, 13)))
    card.backing(foam, 5, 3)
    card.glossy(foam, WHITE, 8)
    card.fill(line("M366 380 L430 380 M340 420 L414 420 M580 300 L630 300", 9), (*WHITE, 0.8))
    card.gizmit("toastle", 510, 470, 200, 12)
    card.gizmit("emberoo", 700, 466, 256, 10)
    card.gizmit("boltbeak", 890, 480, 210, 14)
    card.words("OUTRUN THE WAVE!", 512, 76, 76, YELLOW)
    card.words("Grab a gizmit, race it home", 712, 528, 40)
    return card


def fishing_poster():
    card = Card(FULL, CYAN, (512, 320))
    card.clouds((130, 230, 190), (900, 210, 160))
    card.water(380, lighter(BLUE, 0.2), 43)
    card.gizmit("moonwhal", 512, 420, 290, -12, shadow=False)
    card.gizmit("jellamp", 220, 480, 230, -10, shadow=False)
    card.gizmit("puddlepip", 810, 486, 230, 8, shadow=False)
    card.water(440, BLUE)
    card.icon(icons.fish(), 950, 310, 96, 30)
    card.icon(icons.fish(GREEN), 78, 340, 84, 40)
    card.sparkles((350, 200, 22), (690, 190, 18), (690, 310, 12))
    card.words("GONE FISHING!", 512, 76, 84, YELLOW)
    card.words("Better rods land rarer gizmits", 512, 520, 46)
    return card


def build():
    cards = {
        "banner_1.png": banner(GREEN, "COLLECT ALL 12!", "Every gizmit earns you coins", "zestling", "capwick"),
        "banner_2.png": banner(BLUE, "GONE FISHING!", "Rare catches wait in the lake", "puddlepip", "jellamp"),
        "banner_3.png": banner(PURPLE, "LOCK YOUR BASE!", "Keep the rivals outside", "regalump", "toastle"),
        "rectangle_1.png": income_rectangle(),
        "rectangle_2.png": epic_rectangle(),
        "full_1.jpg": collection_poster(),
        "full_2.jpg": run_poster(),
        "full_3.jpg": fishing_poster(),
    }
    for name, card in cards.items():
        save(card.finished(), f"ads/{name}")
