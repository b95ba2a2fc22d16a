"""Every clip, as a function from t (0 to 1) to a stance."""

from math import radians, sin

from kit.rig import wave
from kit.scene import FPS
from skeleton import ANKLE, Stance

SWING = 17 / FPS
IMPACT = 0.25


def _spline(times, values, time):
    """A smooth curve that flows through its keys and rests at its ends and turning points."""
    def slope(i):
        if i in (0, len(times) - 1):
            return 0
        before, after = ((values[j + 1] - values[j]) / (times[j + 1] - times[j]) for j in (i - 1, i))
        return 2 * before * after / (before + after) if before * after > 0 else 0

    i = max(j for j in range(len(times) - 1) if times[j] <= time)
    span = times[i + 1] - times[i]
    u = (time - times[i]) / span
    return (values[i] + (values[i + 1] - values[i]) * u * u * (3 - 2 * u)
            + span * u * (1 - u) * (slope(i) * (1 - u) - slope(i + 1) * u))


def keyed(*keys):
    """The length and function of a clip that passes through (seconds, stance) pairs."""
    times, stances = zip(*keys)

    def stance_at(t):
        return Stance(*([_spline(times, values, t * times[-1]) for values in zip(*field)] for field in zip(*stances)))
    return times[-1], stance_at


def both(**limbs):
    """Gives the left and right limbs the same values."""
    return {f'{limb}_{side}': value for limb, value in limbs.items() for side in 'lr'}


def nudged(stance, **offsets):
    return stance._replace(**{field: [a + b for a, b in zip(getattr(stance, field), offset)]
                              for field, offset in offsets.items()})


def breathing(stance):
    def stance_at(t):
        lift = (0, 0, 0.014 * wave(t, 1, -0.1))
        return nudged(stance, back=(-2 * wave(t), 0, 0), head=(2 * wave(t, 1, -0.15), 0, 0), hand_l=lift, hand_r=lift)
    return stance_at


# Whole body

def idle(t):
    sway = (0.012 * wave(t, 2), 0, 0.015 * wave(t, 2, -0.1))
    return nudged(Stance(), shift=(0, 0, 0.01 * wave(t, 2)), back=(-2 * wave(t, 2), 1.5 * wave(t), 0),
                  head=(2 * wave(t, 2, -0.15), -2 * wave(t), 9 * wave(t)), hand_l=sway, hand_r=sway)


def _step(t, stride, lift, kick, trail):
    """A foot's place and pitch: it lands in front at t = 0 and leaves the ground behind at t = 0.5."""
    forward = wave(t, 1, 0.25)
    airborne = max(-wave(t), 0)
    toes = kick * max(-wave(t, 1, 0.17), 0) ** 2 - 22 * max(forward, 0) ** 2
    clearance = sin(radians(toes)) * (0.2 if toes > 0 else -0.07)
    return (0.145, stride * forward - trail, ANKLE + clearance + lift * airborne), toes


def walk(t):
    (left, left_toes), (right, right_toes) = (_step(t + phase, 0.24, 0.1, 28, 0) for phase in (0, 0.5))
    swing = wave(t, 1, 0.25)
    return Stance(shift=(0.015 * wave(t), 0, -0.025 - 0.018 * wave(t, 2, 0.25)), hips=(2, 0, -4 * swing),
                  back=(2, -2 * wave(t), 12 * swing), head=(-3, 2 * wave(t), -7 * swing),
                  hand_l=(0.43, 0.05 - 0.22 * swing, 0.63 + 0.04 * swing ** 2),
                  hand_r=(0.43, 0.05 + 0.22 * swing, 0.63 + 0.04 * swing ** 2),
                  foot_l=left, foot_r=right, toes=(left_toes, right_toes))


def run(t):
    (left, left_toes), (right, right_toes) = (_step(t + phase, 0.44, 0.22, 90, 0.05) for phase in (0, 0.5))
    swing = wave(t, 1, 0.25)

    def pumping(forward):
        return 0.47 - 0.07 * forward, 0.12 + 0.33 * forward, 0.8 + 0.1 * forward + 0.1 * forward ** 2
    return Stance(shift=(0, 0.03, 0.045 * wave(t, 2, 0.2)), hips=(11, 0, -4 * swing),
                  back=(12, -3 * wave(t), 24 * swing), head=(-18 + 2 * wave(t, 2), 3 * wave(t), -17 * swing),
                  hand_l=pumping(-swing), hand_r=pumping(swing), **both(elbow=(0.5, -1, -0.6)),
                  foot_l=left, foot_r=right, toes=(left_toes, right_toes))


def greet(t):
    flap = wave(t, 2)
    return Stance(shift=(0.025 * wave(t), 0, -0.025 + 0.018 * wave(t, 2, 0.25)), back=(-3, 7 + 2 * flap, 0),
                  head=(-3, 5 + 3 * wave(t, 2, -0.15), 0), hand_r=(0.68 + 0.14 * flap, 0.12, 1.48 - 0.08 * flap),
                  elbow_r=(1, 0, -1), stretch=(1, 1.35), grip=(15, -90, 90), hand_l=(0.36, 0.06, 0.71),
                  elbow_l=(1, -0.3, 0))


LEAP = Stance(shift=(0, 0, 0.03), back=(-6, 0, 8), head=(-5, 0, -6), hand_l=(0.7, -0.1, 1.08),
              hand_r=(0.62, 0.15, 1.42),
              **both(elbow=(0.5, -0.5, -1)), stretch=(1, 1.15), foot_l=(0.2, 0.2, 0.4), foot_r=(0.19, -0.26, 0.32),
              toes=(10, 65), grip=(30, -80, 0))
STRUCK = Stance(shift=(0, -0.05, 0.22), hips=(-42, 0, 0), back=(14, 0, 0), head=(12, 0, 0),
                **both(hand=(0.55, 0.4, 1.1)),
                foot_l=(0.2, 0.4, 0.65), foot_r=(0.2, 0.32, 0.5), toes=(-45, -35))
LYING = Stance(shift=(0, -0.1, -0.39), hips=(-88, 0, 0), back=(8, 0, 0), head=(6, 0, 14),
               **both(hand=(0.72, -0.12, 1.15)),
               **both(elbow=(0.2, 0, -1), foot=(0.27, 0.33, 0.13)), toes=(-72, -72), grip=(60, -90, 90))
LANDING = LYING._replace(**both(hand=(0.66, 0.2, 1.2)), foot_l=(0.22, 0.15, 0.62), foot_r=(0.22, 0.22, 0.54),
                         toes=(-115, -100))
SITTING = Stance(shift=(0, -0.1, -0.39), hips=(-30, 0, 0), back=(28, 0, 0), head=(12, 0, 0),
                 **both(hand=(0.48, -0.05, 0.52), foot=(0.22, 0.24, 0.16)), toes=(-25, -25))
CROUCH = Stance(shift=(0, -0.05, -0.2), hips=(14, 0, 0), back=(18, 0, 0), head=(-14, 0, 0),
                **both(hand=(0.46, 0.3, 0.82)))

# Upper body

BAT = Stance(back=(3, 0, -10), head=(-2, 0, 9), hand_r=(0.52, 0.2, 0.95), elbow_r=(0.4, -0.6, -1), grip=(24, -105, 100),
             hand_l=(0.42, 0.18, 0.72))
BAT_BACK = BAT._replace(back=(-6, -6, -50), head=(3, 0, 38), hand_r=(0.55, -0.25, 1.15), grip=(58, -160, 95),
                        hand_l=(0.2, 0.42, 0.98))
BAT_HIT = BAT._replace(back=(12, 0, 22), head=(-8, 0, -18), hand_r=(0.24, 0.66, 1.02), grip=(80, -12, 90),
                       hand_l=(0.5, -0.1, 0.82))
BAT_THROUGH = BAT._replace(back=(10, 6, 62), head=(-6, 0, -38), hand_r=(-0.42, 0.46, 1.04), grip=(74, 88, 90),
                           elbow_r=(0.4, 0.4, -1), hand_l=(0.35, -0.36, 0.82))
BAT_RETURN = BAT._replace(back=(5, 0, 15), head=(-3, 0, -8), hand_r=(0.25, 0.48, 0.95), grip=(38, -25, 70))

SLAP = BAT._replace(hand_r=(0.56, 0.22, 0.92), grip=(18, -70, 70))
SLAP_BACK = SLAP._replace(back=(-16, 4, -32), head=(8, 0, 26), hand_r=(0.62, -0.18, 1.45), grip=(-52, 25, 0),
                          elbow_r=(1, 0, -1), stretch=(1, 1.25), hand_l=(0.3, 0.4, 1.0))
SLAP_HIT = SLAP._replace(back=(20, 0, 22), head=(-12, 0, -18), hand_r=(0.26, 0.66, 1.1), grip=(80, 12, 10),
                         hand_l=(0.52, -0.15, 0.85))
SLAP_THROUGH = SLAP._replace(back=(27, 4, 40), head=(-14, 0, -28), hand_r=(-0.1, 0.58, 0.8), grip=(104, 42, 20),
                             hand_l=(0.45, -0.28, 0.92))

GUARD = Stance(back=(5, 0, 0), **both(hand=(0.34, 0.32, 0.92), elbow=(0.7, -0.5, -1)))
PUNCH_BACK = GUARD._replace(back=(-6, 0, -42), head=(4, 0, 34), hand_r=(0.55, -0.25, 1.1), hand_l=(0.18, 0.45, 1.02))
PUNCH_HIT = GUARD._replace(back=(18, 0, 40), head=(-12, 0, -34), hand_r=(0.1, 0.95, 1.1), hand_l=(0.45, -0.08, 0.88))

CARRY = Stance(back=(-2, 0, 0), head=(10, 0, 0), **both(hand=(0.42, -0.04, 1.99), elbow=(1, -0.25, 0)),
               stretch=(2.08, 2.08))

ROD = Stance(back=(0, 0, -5), head=(0, 0, 5), hand_r=(0.46, 0.28, 0.88), grip=(28, -35, 35), hand_l=(0.42, 0.14, 0.68))
ROD_WAIT = Stance(back=(5, 0, -14), head=(5, 0, 12), hand_r=(0.28, 0.4, 0.92), hand_l=(-0.1, 0.38, 0.82),
                  grip=(52, -14, 0),
                  **both(elbow=(1, 0, -0.8)))
ROD_BACK = ROD._replace(back=(-16, 0, -30), head=(4, 0, 24), hand_r=(0.62, -0.12, 1.42), elbow_r=(1, 0.3, -1),
                        stretch=(1, 1.2), grip=(-58, 24, 0), hand_l=(0.32, 0.4, 0.98))
ROD_FLUNG = ROD_WAIT._replace(back=(20, 0, 10), head=(-10, 0, -8), hand_r=(0.3, 0.62, 1.05), grip=(76, -10, 0),
                              hand_l=(0.2, 0.42, 0.8))
ROD_RAISED = ROD._replace(back=(-18, 0, -6), head=(-8, 0, 0), **both(hand=(0.6, 0.14, 1.52), elbow=(1, 0, -1)),
                          stretch=(1.3, 1.3), grip=(-24, 45, 0))


def pull(t):
    """The line is rigid, so the body heaves while the rod itself tips only a little."""
    heave = wave(t)
    return nudged(ROD_WAIT, back=(-20 - 9 * heave, 4 * wave(t, 1, 0.25), -4), head=(4 + 6 * heave, 0, 4 * wave(t, 2)),
                  hand_r=(0.03, -0.1 - 0.06 * heave, 0.08 + 0.04 * heave), grip=(-1 - 3.5 * heave, 2 * wave(t, 2), 0),
                  hand_l=(0, 0.06 * wave(t, 2), 0.08 + 0.07 * wave(t, 2, 0.25)))


# name: (seconds, function)
CLIPS = {
    'Idle': (3.0, idle),
    'Walk': (0.8, walk),
    'Run': (14 / FPS, run),
    'Jump': keyed((0, Stance(**both(hand=(0.55, 0.1, 0.8)), toes=(20, 20))), (0.2, LEAP), (0.3, LEAP)),
    'Blow': keyed((0, Stance()), (0.13, STRUCK), (0.3, LANDING), (0.38, nudged(LANDING, shift=(0, 0, 0.07))),
                  (0.5, LYING)),
    'GetUp': keyed((0, LYING), (0.16, SITTING), (0.3, CROUCH), (14 / FPS, Stance())),
    'Wave': (1.2, greet),
    'BatIdle': (1.5, breathing(BAT)),
    'BatSwing': keyed((0, BAT), (0.13, BAT_BACK), (IMPACT, BAT_HIT), (0.34, BAT_THROUGH), (0.47, BAT_RETURN),
                      (SWING, BAT)),
    'SlapIdle': (1.5, breathing(SLAP)),
    'SlapSwing': keyed((0, SLAP), (0.13, SLAP_BACK), (IMPACT, SLAP_HIT), (0.34, SLAP_THROUGH), (SWING, SLAP)),
    'Punch': keyed((0, GUARD), (0.14, PUNCH_BACK), (IMPACT, PUNCH_HIT), (0.33, PUNCH_HIT), (SWING, GUARD)),
    'Carry': (1.0, breathing(CARRY)),
    'FishingIdle': (1.5, breathing(ROD)),
    'FishingCast': keyed((0, ROD), (0.3, ROD_BACK), (0.5, ROD_FLUNG), (0.7, ROD_WAIT), (0.8, ROD_WAIT)),
    'FishingWait': (2.0, breathing(ROD_WAIT)),
    'FishingPull': (0.6, pull),
    'FishingComplete': keyed((0, pull(0)), (0.2, ROD_RAISED), (0.45, nudged(ROD_RAISED, back=(6, 0, 0))), (0.8, ROD)),
}
