"""The monster: a horned, furious plush brute with a mouthful of teeth and fists like boulders."""

from math import pi, sin

from kit.palette import CORAL, CREAM, CRIMSON, GOLD, INK, ORANGE, PLUM, PURPLE, RED, SAND_DARK, WHITE, YELLOW, mix
from kit.rig import Pose, keyframes, wave
from kit.shape import join, polygons
from kit.solids import cone, dome, lathe, oval, plate, sphere, tube

from .anatomy import Creature, Surface, paired, patch, ruffled
from .motion import blink, both, pulse, squash, steps

HIDE = mix(CRIMSON, RED, 0.35)
SHADOW = mix(CRIMSON, PLUM, 0.65)
HIPS, SHOULDER, ELBOW, FIST = (0, 0, 1.1), (1.4, 0, 3.0), (2.15, 0.05, 2.3), (2.3, -0.45, 1.15)
MOUTH_TOP, MOUTH_WIDTH, MOUTH_DEPTH = 2.85, 1.0, 0.8

HIT_SECONDS, BLOW_LANDS = 0.8, 0.25


def _trunk():
    profile = [(0, 0.7), (0.75, 0.8), (1.2, 1.15), (1.47, 1.7), (1.6, 2.3), (1.6, 2.9), (1.47, 3.45), (1.2, 3.95),
               (0.72, 4.3), (0, 4.42)]
    return lathe(profile, HIDE, 26).scale(1, 0.85, 1).gradient(SHADOW, HIDE, HIDE, RED)


def _lips(u):
    """(x, top z, bottom z) of the snarl, u running from -1 to 1 across it."""
    return (MOUTH_WIDTH * u, MOUTH_TOP - 0.22 * u * u, MOUTH_TOP - 0.35 - (MOUTH_DEPTH - 0.35) * (1 - u**6))


def _mouth(face):
    columns = [_lips(sin(pi * (i / 12 - 0.5))) for i in range(13)]
    sheet = [[(x, 0, top + (bottom - top) * v) for v in (0, 0.5, 1)] for x, top, bottom in columns]
    gape = polygons(sum(sheet, []), [(i, i + 1, i + 4, i + 3) for i in range(36) if i % 3 < 2], INK)
    rim = [(x, 0, z) for x, z, _ in columns] + [(x, 0, z) for x, _, z in columns[::-1]]
    mouth = face.lay(gape, lift=0.04) + face.lay(tube(rim + rim[:1], 0.075, SHADOW, 4), lift=0.03)
    mouth += face.lay(dome((0.42, 0.17, 0.08), CORAL, 10, 2).turn(x=90), z=2.24, lift=0.05)

    def tooth(u, length, lower=False):
        x, top, bottom = _lips(u)
        spike = cone(0.1 + 0.13 * length, length, WHITE, 5).scale(1, 0.5, 1).gradient(CREAM, WHITE)
        return face.lay(spike.turn(y=0 if lower else 180), x, bottom if lower else top, lift=0.12 if lower else 0.08)

    return mouth + (tooth(0.14, 0.3) + tooth(0.42, 0.3) + tooth(0.72, 0.72, lower=True)).mirrored()


def _glare(face):
    eye = patch([(-0.33, -0.02), (-0.24, -0.2), (-0.02, -0.28), (0.22, -0.21), (0.35, 0), (0.34, 0.28), (0, 0.15)],
                YELLOW, 0.07)
    eye = eye.gradient(YELLOW, YELLOW, ORANGE) + patch(oval(0.11, 0.15), INK, 0.03).move(-0.04, -0.07, -0.04)
    eye += plate(oval(0.04, 0.04, 6), WHITE).move(0, -0.115, 0.01)
    brow = tube([(0.1, 0, 3.33), (0.2, 0, 3.41), (0.55, 0, 3.58), (0.9, 0, 3.75), (1.0, 0, 3.78)],
                [0, 0.13, 0.15, 0.12, 0], INK)
    return (face.lay(eye, 0.55, 3.35, lift=0.04).bind('Eyes') + face.lay(brow, lift=0.05)).mirrored()


def _belly(face):
    """A sewn-on patch."""
    sewn = dome((0.72, 0.38, 0.08), ORANGE, 14, 3).turn(x=90).gradient(ORANGE, GOLD)
    stitch = plate([(-0.025, -0.09), (0.025, -0.09), (0.025, 0.09), (-0.025, 0.09)], INK)
    sewn += join(stitch.turn(y=-36 * i).move(x, -0.04, z) for i, (x, z) in enumerate(oval(0.7, 0.37, 10)))
    return face.lay(sewn, z=1.45, lift=0.02)


def _horns_and_spines(surface):
    path = [(0.85, 0, 3.9), (1.35, -0.05, 4.1), (1.68, -0.12, 4.42), (1.7, -0.22, 4.8), (1.45, -0.35, 5.15)]
    horn = tube(path, [0.4, 0.36, 0.28, 0.17, 0], CREAM, 8).gradient(SAND_DARK, CREAM, WHITE)
    spine = cone(0.36, 0.75, GOLD, 6).scale(0.6, 1, 1).gradient(ORANGE, YELLOW).turn(x=90)
    crest = ((-0.45, 4.5), (0.3, 4.6), (1.0, 4.1), (1.5, 3.3), (1.6, 2.5), (1.5, 1.7))
    return horn.mirrored() + join(surface.stick(spine, (0, y, z), -0.1) for y, z in crest)


def _arm():
    limb = tube([(0.85, 0, 3.1), (1.3, 0, 3.05), (1.75, 0, 2.85), ELBOW, (2.26, -0.2, 1.7)], [0, 0.56, 0.52, 0.4, 0.42],
                HIDE, 12)
    limb = limb.bend('ArmL', 'ForearmL', 2.7, 1.95)
    fist = sphere((0.66, 0.68, 0.62), HIDE, 14, 8).gradient(SHADOW, HIDE, RED)
    claw = tube([(0, -0.45, -0.1), (0, -0.76, -0.28), (0, -0.78, -0.62)], [0.19, 0.14, 0], CREAM, 6)
    fist += join(claw.turn(z=angle) for angle in (-38, 0, 38))
    fur = lathe([(0.4, -0.1), (0.62, -0.14), (0.6, 0.12), (0.38, 0.36)], PURPLE, 16).gradient(PURPLE, PLUM)
    cuff = ruffled(fur, 16, lambda p: p.z < -0.12, out=0.25, up=-0.22).two_sided().turn(x=-20).move(2.26, -0.22, 1.76)
    return limb + (fist.move(*FIST) + cuff).bind('ForearmL')


def _leg():
    sole = lathe([(0, 0), (0.55, 0), (0.55, 0), (0.58, 0.2), (0.42, 0.45), (0, 0.55)], SHADOW,
                 10).scale(1, 1.25, 1).gradient(SHADOW, HIDE)
    toes = join(cone(0.15, 0.36, CREAM, 5).turn(x=98).move(0, -0.62, 0.17).turn(z=angle) for angle in (-28, 0, 28))
    shin = tube([(0.8, 0, 0.3), (0.75, 0, 1.3)], [0.38, 0.52], SHADOW, 10).bend('FootL', 'Body', 0.3, 1.3)
    return (sole + toes).move(0.8, -0.15).bind('FootL') + shin


def _tail():
    tail = tube([(0, 0.9, 1.35), (0, 1.7, 0.85), (0, 2.3, 0.8), (0, 2.7, 1.1)], [0.55, 0.38, 0.24, 0.14], HIDE,
                8).gradient(SHADOW, HIDE)
    barb = lathe([(0, -0.1), (0.36, 0.15), (0, 0.8)], GOLD, 6).gradient(ORANGE, YELLOW).turn(x=-45).move(0, 2.65, 1.05)
    return (tail + barb).bend('Body', 'Tail', 0.9, 2.0, axis=1)


def _idle(t):
    """Breathes heavily, glares about and pounds its fists together."""
    flex = min(1.0, 1.5 * pulse(t, 0.3, 0.9))
    return {
        'Body': Pose((3 - 7 * flex, 0, 12 * wave(t)), scale=squash(0.025 * wave(t, 2))),
        'Tail': Pose((0, 0, 20 * wave(t, 2))),
        **both('Arm', Pose((-25 * flex, -4 * wave(t, 2), -flex * (12 + 14 * wave(t, 6))))),
        **both('Forearm', Pose((-55 * flex, 0, -35 * flex))),
        **blink(t, 0.15),
    }


def _walk(t):
    swing = 24 * wave(t, phase=0.25)
    return {
        'Body': Pose((6, 6 * wave(t), -7 * wave(t, phase=0.25)), (0, 0, 0.16 * abs(wave(t)) - 0.08),
                     squash(0.025 * wave(t, 2, -0.25))),
        **steps(t, 0.8, 0.45),
        **both('Arm', Pose((swing, 0, 0)), Pose((-swing, 0, 0))),
        **both('Forearm', Pose((swing / 2 - 12, 0, 0)), Pose((-swing / 2 - 12, 0, 0))),
        'Tail': Pose((0, 0, 24 * wave(t))),
    }


def _run(t):
    """Charges with both claws up."""
    swing = 26 * wave(t, phase=0.25)
    return {
        'Body': Pose((13, 5 * wave(t), -9 * wave(t, phase=0.25)), (0, 0, 0.4 * abs(wave(t))),
                     squash(0.05 * wave(t, 2, -0.25))),
        **steps(t, 1.15, 0.8),
        **both('Arm', Pose((swing - 75, -10, 0)), Pose((-swing - 75, -10, 0))),
        **both('Forearm', Pose((-45, 0, 0))),
        'Tail': Pose((5 + 10 * wave(t, 2), 0, 18 * wave(t))),
    }


def _hit():
    """Rears up and brings both fists down on the ground in front."""
    reared = {
        'Body': Pose((-14, 0, 0), (0, 0.1, 0.25), squash(0.08)),
        'Tail': Pose((10, 0, 0)),
        **both('Arm', Pose((-150, 15, 0))),
        **both('Forearm', Pose((-25, 0, 0))),
    }

    def slammed(flatten):
        return {
            'Body': Pose((32, 0, 0), (0, -0.6, -0.2), squash(-flatten)),
            'Tail': Pose((15, 0, 0)),
            **both('Arm', Pose((-62, 0, -38))),
            **both('Forearm', Pose((-5, 0, 0))),
        }

    blow = BLOW_LANDS / HIT_SECONDS
    return keyframes((0, {}), (0.55 * blow, reared), (blow, slammed(0.1)), (0.55, slammed(0.05)), (1, {}))


def monster():
    trunk = _trunk()
    face = Surface(trunk)
    shape = trunk + _mouth(face) + _glare(face) + _belly(face) + _horns_and_spines(face) + (
        _arm() + _leg()).mirrored() + _tail()
    bones = {
        'Body': (None, HIPS),
        'Eyes': ('Body', (0, -1.2, 3.4)),
        'Tail': ('Body', (0, 1.0, 1.3)),
        **paired('Arm', 'Body', SHOULDER),
        'ForearmL': ('ArmL', ELBOW),
        'ForearmR': ('ArmR', (-ELBOW[0], *ELBOW[1:])),
        **paired('Foot', None, (0.8, 0, 0)),
    }
    return Creature(shape, bones,
                    {'Idle': (3.0, _idle), 'Walk': (1.0, _walk), 'Run': (0.53, _run), 'Hit': (HIT_SECONDS, _hit())})
