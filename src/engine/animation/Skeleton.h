#pragma once

#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The objects that a graph's clips move, and the means to sample and mix poses for them.
class Skeleton {
public:
    struct BonePose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;

        /// Moves this pose towards `other` by `weight`.
        void Blend(const BonePose& other, float weight);
    };
    using Poses = std::vector<BonePose>;  ///< One for each bone.

    Skeleton() = default;
    /// Finds the bones by name at or below `root`. Their present pose is the rest pose.
    Skeleton(SceneObject& root, const AnimationGraph& graph);

    const Poses& RestPose() const { return rest; }

    /// For each bone, whether it lies at or below `maskBone`; every bone for an empty name.
    std::vector<bool> Mask(const std::string& maskBone) const;

    /// Blends the pose of `clip` at `time` into `poses`.
    void Sample(const AnimationClip& clip, float time, float weight, Poses& poses) const;

    void Apply(const Poses& poses, bool moveRoot) const;

private:
    struct Binding {
        const AnimationClip* clip;
        std::vector<int> boneOfTrack;  ///< -1 for a track whose bone this rig lacks.
    };

    void Bind(const AnimationClip& clip);
    int AddBone(const std::string& name);

    SceneObject* root = nullptr;
    std::vector<Ref<SceneObject>> bones;
    Poses rest;
    std::vector<Binding> bindings;
};

}  // namespace engine
