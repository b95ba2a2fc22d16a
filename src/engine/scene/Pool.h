#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Reuses spawned objects. Reach it with `GetWorld().Use<Pool>()`.
///
/// A spawn sets pose, parent and the template's scale; every other field stays as it was when the
/// object came back. An object may be destroyed while it is out.
class Pool final : public System {
public:
    explicit Pool(World& world) : world(world) {}

    /// An active object at a world pose. None for an empty template.
    SceneObject* Spawn(const Template& source, const Pose& pose, SceneObject* parent = nullptr);
    /// The same under `parent`, at the template's own local pose.
    SceneObject* Spawn(const Template& source, SceneObject& parent);

    /// Takes an object back, cancelling a delayed return. Returning twice is harmless; an object that
    /// never came from the pool is destroyed.
    void Return(SceneObject& object);
    void ReturnAfter(SceneObject& object, float seconds);

private:
    class Member;

    SceneObject* Take(const Template& source, SceneObject& parent, const Pose* pose);

    World& world;
    std::vector<Ref<Member>> idle;
};

}  // namespace engine
