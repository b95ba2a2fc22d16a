"""The one skeleton that every person shares, and the solver that turns a stance into bone poses."""

from collections import namedtuple
from math import degrees, sqrt

from mathutils import Matrix, Vector

from kit.rig import Pose
from kit.shape import rotation

SIDES = {'L': 1, 'R': -1}
SHOULDER = Vector((0.26, 0, 1.05))
ARM_SPREAD = 35
UPPER_ARM, FOREARM = 0.23, 0.27
ANKLE = 0.14
FRONT = Vector((0, -1, 0))


def _bones():
    bones = {
        'Hips': (None, (0, 0, 0.62)),
        'Spine': ('Hips', (0, 0, 0.70)),
        'Chest': ('Spine', (0, 0, 0.92)),
        'Head': ('Chest', (0, 0, 1.16)),
    }
    along = rotation(y=-ARM_SPREAD) @ Vector((0, 0, -1))
    for side, sign in SIDES.items():
        arm = [SHOULDER + along * reach for reach in (0, UPPER_ARM, UPPER_ARM + FOREARM)]
        leg = [(0.135, 0, height) for height in (0.60, 0.37, ANKLE)]
        for parent, names, joints in (('Chest', ('UpperArm', 'Forearm', 'Hand'), arm),
                                      ('Hips', ('Thigh', 'Shin', 'Foot'), leg)):
            for name, (x, y, z) in zip(names, joints):
                bones[name + side] = (parent, (x * sign, y, z))
                parent = name + side
    bones['HandSocket'] = ('HandR', bones['HandR'][1])
    bones['HoldPoint'] = ('Hips', (0, 0, 2.06))
    return bones


BONES = _bones()
REST = {name: Vector(joint) for name, (_, joint) in BONES.items()}

# A stance says what the body does, not how each bone turns. Places are (outward, forward, up) in metres, so
# that one value suits either side. Hands, elbows and the grip ride with the hips; feet belong to the ground.
_STANDING = {
    'shift': (0, 0, -0.012),          # the hips' offset: left, forward, up
    'hips': (0, 0, 0),                # degrees: bow, tilt to the left, twist to the left
    'back': (0, 0, 0),
    'head': (0, 0, 0),
    'hand_l': (0.45, 0.05, 0.61),
    'hand_r': (0.45, 0.05, 0.61),
    'elbow_l': (0.5, -1, -0.2),       # the way the elbow points
    'elbow_r': (0.5, -1, -0.2),
    'stretch': (1, 1),                # rubbery arms: left, right
    'foot_l': (0.16, 0, ANKLE),
    'foot_r': (0.16, 0, ANKLE),
    'toes': (0, 0),                   # degrees down: left, right
    'grip': (55, -35, 0),             # the item's tip down from upright, its heading to the left, its spin
}
Stance = namedtuple('Stance', _STANDING, defaults=_STANDING.values())


def _turn(angles):
    return rotation(*angles).to_3x3()


def _place(place, sign=1):
    return Vector((place[0] * sign, -place[1], place[2]))


def _axes(direction, hinge):
    direction, hinge = direction.normalized(), hinge.normalized()
    return Matrix((direction, hinge, direction.cross(hinge))).transposed()


class _Solver:
    """Each bone's joint and rotation in model space."""

    def __init__(self, stance):
        self.joints = {'Hips': REST['Hips'] + _place(stance.shift)}
        self.turns = {'Hips': _turn(stance.hips)}
        half_back = _turn(Vector(stance.back) / 2)
        for bone, turn in (('Spine', half_back), ('Chest', half_back), ('Head', _turn(stance.head))):
            self._follow(bone, turn)
        for index, side in enumerate(SIDES):
            self._arm(side, getattr(stance, f'hand_{side.lower()}'), getattr(stance, f'elbow_{side.lower()}'),
                      stance.stretch[index])
            self._leg(side, getattr(stance, f'foot_{side.lower()}'), stance.toes[index])
        tip, heading, spin = stance.grip
        self._follow('HandSocket')
        self.turns['HandSocket'] = self.turns['Hips'] @ _turn((tip, 0, heading)) @ _turn((0, 0, spin))
        self._follow('HoldPoint')
        self.turns['HoldPoint'] = Matrix.Identity(3)

    def _carried(self, bone, point):
        return self.joints[bone] + self.turns[bone] @ (point - REST[bone])

    def _follow(self, bone, turn=Matrix.Identity(3)):
        parent = BONES[bone][0]
        self.joints[bone] = self._carried(parent, REST[bone])
        self.turns[bone] = self.turns[parent] @ turn

    def _arm(self, side, hand, elbow, stretch):
        sign = SIDES[side]
        self._reach(['UpperArm' + side, 'Forearm' + side, 'Hand' + side], self._carried('Hips', _place(hand, sign)),
                    self.turns['Hips'] @ _place(elbow, sign), -FRONT, stretch)

    def _leg(self, side, foot, toes):
        sign = SIDES[side]
        ankle = _place(foot, sign)
        knee = (ankle - self._carried('Hips', REST['Thigh' + side])).cross(Vector((1, 0.15 * sign, 0)))
        self._reach(['Thigh' + side, 'Shin' + side, 'Foot' + side], ankle, knee, FRONT, 1)
        self.turns['Foot' + side] = _turn((toes, 0, 8 * sign))

    def _reach(self, limb, target, pole, rest_pole, stretch):
        """Bends a two-bone limb towards the pole; a target out of reach stretches it."""
        upper, lower, end = limb
        self._follow(upper)
        root = self.joints[upper]
        distance, along = (target - root).length, (target - root).normalized()
        first, second = (REST[lower] - REST[upper]).length, (REST[end] - REST[lower]).length
        stretch = max(stretch, distance / (first + second))
        first, second = first * stretch, second * stretch
        advance = (first ** 2 - second ** 2 + distance ** 2) / (2 * distance)
        hinge = along.cross(pole).normalized()
        middle = root + along * advance + hinge.cross(along) * sqrt(max(first ** 2 - advance ** 2, 0))
        rest_along = REST[end] - REST[upper]
        from_rest = _axes(rest_along, rest_along.cross(rest_pole)).transposed()
        self.joints[lower], self.joints[end] = middle, target
        self.turns[upper] = _axes(middle - root, hinge) @ from_rest
        self.turns[lower] = self.turns[end] = _axes(target - middle, hinge) @ from_rest


def poses(stance):
    """The stance as a {bone: Pose} table."""
    solved = _Solver(stance)
    table = {}
    for bone, (parent, _) in BONES.items():
        turn, move = solved.turns[bone], solved.joints[bone] - REST[bone]
        if parent:
            undo = solved.turns[parent].transposed()
            turn = undo @ turn
            move = undo @ (solved.joints[bone] - solved.joints[parent]) - (REST[bone] - REST[parent])
        table[bone] = Pose([degrees(angle) for angle in turn.to_euler()], move)
    return table


def socket_matrix(stance):
    """From a held item's own space to model space."""
    solved = _Solver(stance)
    return Matrix.Translation(solved.joints['HandSocket']) @ solved.turns['HandSocket'].to_4x4()
