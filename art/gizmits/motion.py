"""Pieces of movement. Each takes t, from 0 to 1 over a loop, and returns {bone: Pose} or one number."""

from math import pi, sin

from kit.rig import Pose, mirror, wave


def pulse(t, start, end):
    """Swells from 0 to 1 and back between two times."""
    return sin(pi * (t - start) / (end - start))**2 if start < t < end else 0.0


def squash(amount):
    """A scale that keeps the volume: positive stretches upwards, negative flattens."""
    across = (1 + amount)**-0.5
    return across, across, 1 + amount


def blink(t, at=0.8):
    return {'Eyes': Pose(scale=(1, 1, 1 - 0.9 * pulse(t, at - 0.06, at + 0.06)))}


def both(name, pose, right=None):
    """Poses a left bone, and its right twin as the mirror image of the same pose or of `right`."""
    return {name + 'L': pose, **mirror({name + 'L': right or pose})}


def step(t, stride, lift):
    """One foot: planted and sliding back for the first half of the loop, swung forward in the second."""
    t %= 1
    if t < 0.5:
        return Pose(move=(0, stride * (4 * t - 1), 0))
    raised = -wave(t)
    return Pose(turn=(-20 * raised, 0, 0), move=(0, stride * wave(t, phase=-0.25), lift * raised))


def steps(t, stride=0.2, lift=0.14):
    return both('Foot', step(t, stride, lift), step(t + 0.5, stride, lift))


def swing_arms(t, degrees=35):
    swing = degrees * wave(t, phase=0.25)
    return both('Arm', Pose((swing, 0, swing / 2)), Pose((-swing, 0, -swing / 2)))


def waddle(t, roll=7, bounce=0.06, lean=4):
    """The Body of a walker, in time with `steps`."""
    return {
        'Body': Pose((lean, roll * wave(t), 5 * wave(t, phase=0.25)), (0, 0, bounce * abs(wave(t))),
                     squash(0.04 * wave(t, 2, -0.25))),
    }


def hop(t, height, crouch=0.3):
    """(height, stretch) of a hopper that spends the first part of the loop crouching on the ground."""
    if t < crouch:
        return 0.0, -0.2 * sin(pi * t / crouch)
    flight = (t - crouch) / (1 - crouch)
    return 4 * height * flight * (1 - flight), 0.14 * sin(pi * flight**0.6)
