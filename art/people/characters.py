"""The six playable characters. Each is a skinned shape and its accessories, {thing: (bone, shape)}."""

from body import (arms, banded, bar, bowl, cheeks, ears, eyes, legs, nose, on_head, on_torso, shell, skull, smile,
                  stamp, straps, torso, tuft, uncovered)
from kit.palette import (AMBER, BLUE, CORAL, CREAM, CYAN, FOREST, GOLD, GREEN, INK, LILAC, LIME, MAGENTA, METAL,
                         METAL_DARK, METAL_LIGHT, NAVY, ORANGE, PINK, PLUM, PURPLE, RED, SAND, SAND_DARK, SAND_LIGHT,
                         SKIN, SKIN_DARK, SKIN_LIGHT, SKIN_TAN, SKY, STONE_LIGHT, TEAL, TERRACOTTA, WHITE, WOOD,
                         WOOD_DARK, WOOD_LIGHT, YELLOW, darker, lighter, mix)
from kit.shape import join
from kit.solids import box, cylinder, dome, extrude, lathe, oval, sphere, star, torus, tube


def neckerchief(colour):
    knot = tuft((0, -0.17, 1.12), (0.05, -0.28, 0.94), 0.055, colour)
    return (torus(0.165, 0.05, colour, 10, 4).move(z=1.14) + knot).bind('Chest')


def pip():
    head = skull(SKIN_LIGHT)
    fringe = join(tuft((x, -0.25, 0.24), (x * 1.3 + 0.04, -0.335 + abs(x) * 0.3, 0.13), 0.06, TERRACOTTA)
                  for x in (-0.2, -0.05, 0.12))
    nape = join(tuft((0, 0.29, -0.04), (0, 0.37, -0.28), 0.085, TERRACOTTA).turn(z=angle)
                for angle in (-50, -17, 17, 50))
    face = join([uncovered(head, 55), shell(TERRACOTTA, 55, 1.06, 12), fringe, nape, ears(SKIN_LIGHT),
                 nose(SKIN_LIGHT, 0.038),
                 eyes(head, FOREST, TERRACOTTA, 0.0), cheeks(head, SKIN_LIGHT), smile(head)])
    trunk = torso(WOOD, WOOD_DARK, GREEN)
    body = join([on_head(face), on_torso(trunk + stamp(trunk, bar(0.05, 0.04), GOLD, 0, 0.695)), neckerchief(RED),
                 straps(WOOD_DARK), arms(GREEN, SKIN_LIGHT, SKIN_LIGHT),
                 legs(WOOD, SKIN_LIGHT, WOOD_DARK, SAND, WHITE)])
    hat = banded([(0.3, 0.02, SAND_DARK), (0.52, -0.04, SAND), (0.52, -0.01, SAND), (0.36, 0.06, FOREST),
                  (0.345, 0.13, SAND_LIGHT),
                  (0.28, 0.24, SAND_LIGHT), (0.15, 0.31, SAND_LIGHT), (0, 0.325, SAND_LIGHT)], 14)
    hat += tuft((0.33, 0.02, 0.07), (0.44, 0.14, 0.4), 0.05, RED)
    roll = banded([(0, -0.29, CREAM), (0.06, -0.3, TEAL), (0.1, -0.28, TEAL), (0.1, -0.18, CREAM), (0.1, -0.12, TEAL),
                   (0.1, 0.12, CREAM), (0.1, 0.18, TEAL), (0.1, 0.28, TEAL), (0.06, 0.3, CREAM), (0, 0.29, CREAM)], 7)
    pack = join([box((0.46, 0.26, 0.42), ORANGE, 0.07, 2).move(0, 0.32, 0.9),
                 box((0.48, 0.28, 0.16), AMBER, 0.04).move(0, 0.33, 1.04),
                 box((0.08, 0.03, 0.12), CREAM).move(0, 0.475, 0.96), roll.turn(y=90).move(0, 0.35, 0.63)])
    return body, {'Hat': ('Head', on_head(hat.turn(x=-14).move(0, 0.03, 0.18))), 'Backpack': ('Chest', pack)}


def juno():
    head = skull(SKIN_DARK)
    hair = darker(PLUM, 0.35)
    puffs = (sphere(0.165, hair, 8, 5).move(0.43, 0.14, -0.1)
             + torus(0.1, 0.03, YELLOW, 6, 3).turn(y=90, z=20).move(0.33, 0.1, -0.07))
    face = join([uncovered(head, 60), shell(hair, 60, 1.04, 10), puffs.mirrored(), nose(SKIN_DARK, 0.038),
                 eyes(head, AMBER, INK, 0.0), cheeks(head, SKIN_DARK), smile(head, 0.1)])
    trunk = torso(PURPLE, AMBER, YELLOW)
    hood = torus(0.17, 0.065, AMBER, 8, 4).move(0, 0.02, 1.14).bind('Chest')
    body = join([on_head(face), on_torso(trunk + stamp(trunk, star(0.11, 0.055), MAGENTA, 0, 0.91)), hood,
                 arms(YELLOW, YELLOW, SKIN_DARK, MAGENTA), legs(PURPLE, SKIN_DARK, TEAL, WHITE, PINK)])
    helmet = shell(MAGENTA, 0, 1.14, 14).scale(1, 1, 0.9)
    helmet = helmet.paint_faces(lambda centre: WHITE if centre.z < -0.005 else None)
    ridge = torus(1, 0.06, WHITE, 20, 4).turn(y=90).without(lambda centre: centre.z < 0).scale(1.3, 0.4, 0.34)
    helmet += ridge + sphere((0.27, 0.2, 0.03), WHITE, 8, 3).move(0, -0.31, 0)
    outline = [(x, z + (0.3 if z > 0 else -0.3)) for x, z in oval(0.16, 0.16, 10)]
    deck = extrude(outline, 0.045, CYAN)
    wheel = cylinder(0.055, 0.07, ORANGE, 6).turn(y=90).move(0.09, 0.085, 0)
    truck = wheel.mirrored() + box((0.2, 0.07, 0.04), METAL).move(y=0.06)
    board = join([deck, stamp(deck, star(0.14, 0.065), MAGENTA, behind=True), truck.move(z=0.27), truck.move(z=-0.27)])
    return body, {'Helmet': ('Head', on_head(helmet.turn(x=-22).move(0, 0, 0.08))),
                  'Skateboard': ('Chest', board.turn(y=48).move(0, 0.29, 0.85))}


def basil():
    head = skull(SKIN)
    hair = darker(WOOD_DARK, 0.3)
    moustache = tube([(0, -0.345, -0.11), (0.09, -0.345, -0.135), (0.18, -0.31, -0.12), (0.24, -0.29, -0.04)],
                     [0.025, 0.05, 0.035, 0], hair, 5).mirrored()
    face = join([uncovered(head, 68), shell(hair, 68, 1.05, 12), ears(SKIN), nose(SKIN, 0.06), moustache,
                 eyes(head, WOOD_DARK, hair, 0.03), smile(head, 0.065, -0.175)])
    trunk = torso(METAL_DARK, RED, WHITE, belly=0.07)
    buttons = join(stamp(trunk, oval(0.024, 0.024, 6), INK, 0.09, z) for z in (0.8, 0.9, 1.0)).mirrored()
    apron = lathe([(0.35, 0.42), (0.335, 0.68)], RED, 12).scale(1, 0.86, 1).without(lambda centre: centre.y > 0.05)
    body = join([on_head(face), on_torso(trunk + buttons + apron), neckerchief(GREEN),
                 arms(WHITE, WHITE, SKIN, STONE_LIGHT),
                 legs(METAL_DARK, METAL_DARK, WOOD_DARK, INK)])
    puffs = sphere((0.17, 0.17, 0.14), WHITE, 7, 4).move(0, 0.21, 0.23).around(6) + dome((0.24, 0.24, 0.11), WHITE, 8,
                                                                                         2).move(z=0.28)
    toque = banded([(0.285, -0.03, RED), (0.28, 0.04, WHITE), (0.28, 0.2, WHITE)], 12) + puffs.gradient(STONE_LIGHT,
                                                                                                        WHITE, WHITE)
    lid = banded([(0.25, 0, AMBER), (0.25, 0.04, AMBER), (0.21, 0.05, TERRACOTTA), (0.13, 0.1, TERRACOTTA),
                  (0.03, 0.12, INK),
                  (0.055, 0.18, INK), (0, 0.2, INK)], 12).turn(x=-90)
    spoon = tube([(0, 0, -0.42), (0, 0, -0.4), (0, 0, 0.36)], [0, 0.03, 0.025], WOOD_LIGHT,
                 5) + sphere((0.085, 0.03, 0.12), WOOD_LIGHT, 6, 4).move(z=0.44)
    leek = banded([(0, -0.42, CREAM), (0.045, -0.39, CREAM), (0.04, 0.15, LIME), (0.045, 0.3, LIME)], 5)
    leek += join(tuft((0, 0, 0.26), (x, 0, 0.58), 0.05, GREEN, 4) for x in (-0.11, 0, 0.11))
    return body, {'Hat': ('Head', on_head(toque.turn(x=-14).move(0, 0.04, 0.22))),
                  'Cookware': ('Chest', (lid + spoon.turn(y=52) + leek.turn(y=-62)).move(0, 0.31, 0.88))}


def marlo():
    head = skull(SKIN_TAN)
    beard = join(sphere(radius, WHITE, 7, 4).move(x, y, z)
                 for radius, x, y, z in ((0.1, 0.3, -0.14, -0.16), (0.125, 0.18, -0.22, -0.25)))
    beard = beard.mirrored() + sphere((0.15, 0.12, 0.14), WHITE, 8, 4).move(0, -0.25, -0.32)
    moustache = tuft((0, -0.35, -0.11), (0.2, -0.33, -0.15), 0.045, WHITE).mirrored()
    face = join([uncovered(head, 68), shell(STONE_LIGHT, 68, 1.05, 12), beard.gradient(STONE_LIGHT, WHITE), moustache,
                 nose(SKIN_TAN, 0.06), eyes(head, BLUE, WHITE, 0.015), stamp(head, bowl(0.06, 0.05), INK, 0, -0.15, 2)])
    coat = mix(NAVY, BLUE, 0.4)
    trunk = torso(coat, INK, coat, belly=0.04)
    trim = join(stamp(trunk, oval(0.026, 0.026, 6), GOLD, 0.09, z) for z in (0.79, 0.89)).mirrored()
    tails = banded([(0.36, 0.47, GOLD), (0.35, 0.5, coat), (0.305, 0.67, coat)], 12).scale(1, 0.84, 1)
    epaulettes = dome((0.13, 0.11, 0.07), GOLD, 7, 2).turn(y=22).move(0.28, 0, 1.1).bind('Chest').mirrored()
    body = join([on_head(face), on_torso(trunk + trim + tails + stamp(trunk, bar(0.05, 0.04), GOLD, 0, 0.695)),
                 epaulettes,
                 arms(coat, coat, SKIN_TAN, GOLD), legs(WHITE, WHITE, INK, WOOD, INK)])
    cap = banded([(0.335, -0.02, GOLD), (0.335, 0.02, NAVY), (0.335, 0.1, WHITE), (0.44, 0.18, WHITE),
                  (0.41, 0.24, WHITE), (0, 0.28, WHITE)], 14)
    cap += sphere((0.27, 0.2, 0.03), INK, 8, 3).turn(x=10).move(0, -0.29, -0.01)
    cap += extrude(star(0.085, 0.045), 0.04, GOLD).turn(x=20).move(0, -0.385, 0.11)
    ring = torus(0.21, 0.085, WHITE, 16, 5).paint_faces(lambda c: RED if abs(abs(c.x) - abs(c.y)) < 0.5 * c.xy.length else None)
    return body, {'Cap': ('Head', on_head(cap.turn(x=-12).move(0, 0.03, 0.2))),
                  'LifeRing': ('Chest', ring.turn(x=90).move(0, 0.33, 0.86))}


def sprocket():
    head = box((0.74, 0.62, 0.58), TEAL, 0.13, 3).gradient(TEAL, lighter(TEAL, 0.3))
    screen = box((0.58, 0.1, 0.4), INK, 0.045, 2).move(0, -0.28, -0.01)
    eye = stamp(screen, oval(0.055, 0.08, 10), CYAN, 0.125, 0.035) + stamp(screen, bar(0.03, 0.012), PINK, 0.2, -0.08)
    glints = join(stamp(screen, oval(0.02, 0.025, 6), WHITE, x - 0.015, 0.065, 1) for x in (-0.125, 0.125))
    bolts = banded([(0.14, 0, ORANGE), (0.13, 0.07, ORANGE), (0.07, 0.08, YELLOW), (0.06, 0.13, YELLOW),
                    (0, 0.135, YELLOW)], 8)
    vents = join(stamp(head, bar(0.17, 0.02), darker(TEAL, 0.6), 0, z, behind=True) for z in (-0.09, 0, 0.09))
    face = join([head, screen, eye.mirrored(), glints, stamp(screen, bowl(0.075, 0.06), CYAN, 0, -0.085), vents,
                 bolts.turn(y=90).move(x=0.36).mirrored()])
    trunk = box((0.54, 0.44, 0.46), METAL_LIGHT, 0.09, 2).gradient(METAL, METAL_LIGHT).move(z=0.92)
    dials = join([stamp(trunk, bar(0.15, 0.11), METAL_DARK, 0, 0.92), stamp(trunk, bar(0.12, 0.025), LIME, 0, 0.975, 1)]
                 + [stamp(trunk, oval(0.032, 0.032, 8), colour, x, 0.875, 1)
                    for x, colour in ((-0.09, RED), (0, YELLOW), (0.09, CYAN))])
    waist = banded([(0, 0.49, TEAL), (0.2, 0.52, TEAL), (0.255, 0.64, METAL_DARK), (0.18, 0.66, METAL_DARK),
                    (0.18, 0.8, METAL_DARK)], 10)
    body = join([on_head(face), (trunk + dials + cylinder(0.11, 0.1, METAL_DARK, 8,
                                                          caps=False).move(z=1.12)).bind('Chest'),
                 on_torso(waist.scale(1, 0.84, 1)), arms(TEAL, METAL_DARK, ORANGE, METAL_LIGHT),
                 legs(METAL, METAL_DARK, ORANGE, INK, METAL_LIGHT)])
    antenna = join([dome((0.1, 0.1, 0.05), METAL_DARK, 8, 2), cylinder(0.02, 0.18, METAL, 5, caps=False),
                    sphere(0.07, RED, 8, 5).move(z=0.22)])
    teeth = box((0.11, 0.1, 0.075), AMBER).move(y=0.23).around(8)
    cog = teeth + banded([(0.21, -0.04, AMBER), (0.21, 0.045, GOLD), (0.12, 0.05, ORANGE), (0.07, 0.03, RED),
                          (0.06, 0.09, RED), (0, 0.1, RED)], 16)
    return body, {'Antenna': ('Head', on_head(antenna.move(z=0.285))),
                  'Cog': ('Chest', cog.turn(x=-90).move(0, 0.27, 0.89))}


def nova():
    head = skull(SKIN)
    fringe = join(sphere((0.095, 0.06, 0.085), PURPLE, 7, 4).move(x, -0.29 + x * x, 0.22 - 1.3 * x * x)
                  for x in (-0.21, -0.07, 0.07, 0.21))
    face = join([head.without(lambda centre: centre.y > -0.05), fringe, nose(SKIN, 0.034),
                 eyes(head, PURPLE, PLUM, -0.005),
                 cheeks(head, SKIN), smile(head, 0.07)])
    trunk = torso(WHITE, ORANGE, WHITE, belly=0.02)
    panel = box((0.24, 0.08, 0.16), BLUE, 0.025).move(0, -0.24, 0.91)
    panel += join(stamp(panel, oval(0.024, 0.024, 6), colour, x, 0.91)
                  for x, colour in ((-0.06, RED), (0, YELLOW), (0.06, LIME)))
    body = join([on_head(face), on_torso(trunk + panel), torus(0.2, 0.05, ORANGE, 10, 4).move(z=1.12).bind('Chest'),
                 arms(WHITE, WHITE, ORANGE, LILAC, 1.12), legs(WHITE, WHITE, ORANGE, METAL_DARK, LILAC, 1.12)])
    helmet = banded([(0, -0.43, WHITE), (0.19, -0.39, WHITE), (0.35, -0.27, WHITE), (0.44, -0.09, WHITE),
                     (0.44, 0.08, WHITE), (0.385, 0.22, ORANGE),
                     (0.365, 0.28, ORANGE), (0.325, 0.28, PLUM), (0.3, 0.1, PLUM)], 16).scale(1.03, 0.92, 1).turn(x=90)
    pods = banded([(0.12, 0, BLUE), (0.11, 0.06, SKY), (0, 0.08, SKY)], 8).turn(y=90).move(x=0.43).mirrored()
    aerial = tube([(0.48, 0, 0.05), (0.5, 0.03, 0.36)], 0.014, METAL, 4) + extrude(star(0.085, 0.042), 0.035,
                                                                                   GOLD).move(0.5, 0.03, 0.41)
    helmet += pods + aerial + stamp(helmet, star(0.17, 0.085), BLUE, layer=1, behind=True)
    rocket = banded([(0, 0.42, YELLOW), (0.06, 0.54, ORANGE), (0.05, 0.61, METAL_DARK), (0.1, 0.6, METAL_DARK),
                     (0.07, 0.68, CORAL), (0.12, 0.72, METAL_LIGHT),
                     (0.125, 0.96, RED), (0.09, 1.07, RED), (0, 1.16, RED)], 8)
    rocket += extrude([(0.1, 0.72), (0.22, 0.63), (0.21, 0.78), (0.1, 0.9)], 0.03, RED)
    return body, {'Helmet': ('Head', on_head(helmet)), 'Jetpack': ('Chest', rocket.move(0.135, 0.33, 0).mirrored())}


CHARACTERS = (pip, juno, basil, marlo, sprocket, nova)
