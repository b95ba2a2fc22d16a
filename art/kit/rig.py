"""Skeletons and clips. Poses are given in the model's own axes, whichever way a limb points."""

from collections import namedtuple
from math import sin, tau

import bpy
from mathutils import Matrix, Vector

from .scene import FPS, add_marker, add_mesh, add_object
from .shape import other_side, rotation

# A bone's offset from rest, about its joint: degrees, metres and factors along X, Y and Z.
Pose = namedtuple('Pose', 'turn move scale', defaults=((0, 0, 0), (0, 0, 0), (1, 1, 1)))


def wave(t, cycles=1, phase=0.0):
    """A sine that makes whole cycles as t goes from 0 to 1, so that loops close."""
    return sin(tau * (t * cycles + phase))


def ease(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def blend(first, second, t):
    """Mixes two {bone: Pose} tables; a bone left out is at rest."""
    return {bone: Pose(*(Vector(a).lerp(Vector(b), t) for a, b in zip(first.get(bone, Pose()), second.get(bone, Pose()))))
            for bone in {**first, **second}}


def keyframes(*keys):
    """A clip function that eases through (t, {bone: Pose}) pairs, t running from 0 to 1."""
    def poses_at(t):
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if t <= end:
                return blend(first, second, ease((t - start) / (end - start)))
        return keys[-1][1]
    return poses_at


def mirror(poses):
    """The same poses with left and right exchanged."""
    return {other_side(bone): Pose((turn[0], -turn[1], -turn[2]), (-move[0], move[1], move[2]), scale)
            for bone, (turn, move, scale) in poses.items()}


class Rig:
    """An armature whose bones are all unrotated at rest in the exported file."""

    def __init__(self, bones, name='Rig'):
        """`bones` is {name: (parent or None, joint position)}, parents first."""
        self.node = add_object(name, bpy.data.armatures.new(name))
        bpy.context.view_layer.objects.active = self.node
        bpy.ops.object.mode_set(mode='EDIT')
        edit_bones = self.node.data.edit_bones
        for bone_name, (parent, joint) in bones.items():
            bone = edit_bones.new(bone_name)
            bone.head, bone.tail = joint, Vector(joint) + Vector((0, 0, 0.1))
            bone.parent = edit_bones[parent] if parent else None
        bpy.ops.object.mode_set(mode='OBJECT')
        self.node.animation_data_create()

    def skin(self, name, shape):
        """Adds the shape as a skinned mesh; unbound points follow the first bone."""
        node = add_mesh(name, shape, parent=self.node)
        groups = {bone.name: node.vertex_groups.new(name=bone.name) for bone in self.node.data.bones}
        for index, weights in enumerate(shape.bind(self.node.data.bones[0].name).weights):
            for bone, weight in weights.items():
                if weight > 0:
                    groups[bone].add([index], weight, 'REPLACE')
        node.modifiers.new('Skin', 'ARMATURE').object = self.node
        return node

    def marker(self, name, bone, at, turn=(0, 0, 0)):
        """An empty that rides on a bone, placed in model space at rest."""
        return self.attach(add_marker(name, at, turn), bone)

    def attach(self, node, bone):
        """Makes a node ride on a bone, staying where it is at rest."""
        node.parent, node.parent_type, node.parent_bone = self.node, 'BONE', bone
        rest = self.node.data.bones[bone]
        node.matrix_parent_inverse = (rest.matrix_local @ Matrix.Translation((0, rest.length, 0))).inverted()
        return node

    def pose(self, poses):
        """Holds a {bone: Pose} table, for a picture."""
        unknown = set(poses) - set(self.node.pose.bones.keys())
        if unknown:
            raise KeyError(f'no such bones: {sorted(unknown)}')
        for bone in self.node.pose.bones:
            turn, move, scale = poses.get(bone.name, Pose())
            axes = bone.bone.matrix_local.to_quaternion()
            turned = axes.inverted() @ rotation(*turn).to_quaternion() @ axes
            turned.make_compatible(bone.rotation_quaternion)
            bone.rotation_quaternion = turned
            bone.location = axes.inverted() @ Vector(move)
            bone.scale = (scale[0], scale[2], scale[1])

    def clip(self, name, seconds, poses_at):
        """Bakes poses_at(t) -> {bone: Pose}, t running from 0 to 1, as the animation `name`."""
        animation = self.node.animation_data
        action = animation.action = bpy.data.actions.new(name)
        frames = round(seconds * FPS)
        for frame in range(frames + 1):
            self.pose(poses_at(frame / frames))
            for bone in self.node.pose.bones:
                for channel in ('location', 'rotation_quaternion', 'scale'):
                    bone.keyframe_insert(channel, frame=frame, group=bone.name)
        animation.action = None
        track = animation.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        track.mute = True
        self.pose({})
