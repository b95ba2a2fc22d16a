/*
 * Ties the tracks of a graph's clips to scene objects and turns keyframes into their local
 * transforms. Construction binds each clip once; the bones, the rest pose and the poses passed in
 * share one index, which a binding stores for each track. Sample blends a bound clip into a pose
 * through those indices, and Apply then writes the pose to the objects.
 */
#include "engine/animation/Skeleton.h"

namespace engine {
namespace {

Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

/// Cheaper than a spherical blend, and as good between neighbouring keys and poses.
Quat Mix(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping `to` when the dot product
    // is negative keeps the blend on the shorter way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

template <class T>
T ValueAt(const Keyframes<T>& keys, float time, const T& unanimated) {
    if (keys.times.empty()) return unanimated;
    if (time <= keys.times.front()) return keys.values.front();
    if (time >= keys.times.back()) return keys.values.back();
    // The first key later than `time`. The returns above keep it between 1 and the last index, and
    // the divisor stays above 0 even where keys share a time. With keys at 0, 1 and 3, time 1.5
    // gives next = 2 and t = 0.25.
    const auto next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    const float t = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
    return Mix(keys.values[next - 1], keys.values[next], t);
}

}  // namespace

void Skeleton::BonePose::Blend(const BonePose& other, float weight) {
    if (weight >= 1) {
        *this = other;
        return;
    }
    position = Mix(position, other.position, weight);
    rotation = Mix(rotation, other.rotation, weight);
    scale = Mix(scale, other.scale, weight);
}

Skeleton::Skeleton(SceneObject& root, const AnimationGraph& graph) : root(&root) {
    for (const auto& layer : graph.layers) {
        for (const auto& state : layer.states) {
            for (const auto& motion : state.motions) Bind(*motion.clip);
        }
    }
}

void Skeleton::Bind(const AnimationClip& clip) {
    if (std::ranges::find(bindings, &clip, &Binding::clip) != bindings.end()) return;
    Binding& binding = bindings.emplace_back(Binding{&clip, {}});
    for (const auto& track : clip.tracks) binding.boneOfTrack.push_back(AddBone(track.bone));
}

int Skeleton::AddBone(const std::string& name) {
    const auto known = std::ranges::find_if(bones, [&](const auto& bone) { return bone->name == name; });
    if (known != bones.end()) return static_cast<int>(known - bones.begin());

    SceneObject* bone = root->Find(name);
    if (!bone) return -1;
    bones.emplace_back(bone);
    rest.push_back({bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    return static_cast<int>(bones.size()) - 1;
}

std::vector<bool> Skeleton::Mask(const std::string& maskBone) const {
    const SceneObject* top = maskBone.empty() ? root : root->Find(maskBone);
    std::vector<bool> mask;
    // A mask bone that is not found leaves `top` null, which gives false for every bone.
    for (const auto& bone : bones) mask.push_back(top && bone->IsAtOrBelow(*top));
    return mask;
}

void Skeleton::Sample(const AnimationClip& clip, float time, float weight, Poses& poses) const {
    const Binding& binding = *std::ranges::find(bindings, &clip, &Binding::clip);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const int bone = binding.boneOfTrack[i];
        if (bone < 0) continue;
        const auto& track = clip.tracks[i];
        // A channel without keys pulls the pose towards rest, instead of leaving what was blended
        // before.
        poses[bone].Blend({ValueAt(track.position, time, rest[bone].position),
                           ValueAt(track.rotation, time, rest[bone].rotation),
                           ValueAt(track.scale, time, rest[bone].scale)},
                          weight);
    }
}

void Skeleton::Apply(const Poses& poses, bool moveRoot) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* bone = bones[i].Get();
        // A bone that has gone is skipped but keeps its slot, so the other indices stay valid.
        if (!bone || (bone == root && !moveRoot)) continue;
        bone->SetLocalPosition(poses[i].position);
        bone->SetLocalRotation(poses[i].rotation);
        bone->SetLocalScale(poses[i].scale);
    }
}

}  // namespace engine
