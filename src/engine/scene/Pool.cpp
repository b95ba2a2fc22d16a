#include "engine/scene/Pool.h"

namespace engine {
namespace {

constexpr const char* kDelayedReturn = "DelayedReturn";

}  // namespace

/// What the pool knows about one object.
class Pool::Member final : public Component {
public:
    Template source;  ///< None for a stranger that only waits for its delayed return.
    Pose localPose;
    Vec3 localScale = kOne;
    bool isOut = true;
};

SceneObject* Pool::Spawn(const Template& source, const Pose& pose, SceneObject* parent) {
    return Take(source, parent ? *parent : world.SceneRoot(), &pose);
}

SceneObject* Pool::Spawn(const Template& source, SceneObject& parent) {
    return Take(source, parent, nullptr);
}

SceneObject* Pool::Take(const Template& source, SceneObject& parent, const Pose* pose) {
    std::erase_if(idle,
                  [](const Ref<Member>& entry) { return !entry || entry->Object().IsBeingDestroyed(); });
    const auto entry = std::ranges::find_if(idle, [&](const Ref<Member>& m) { return m->source == source; });
    if (entry == idle.end()) {
        return world.Spawn(source, parent, [&](SceneObject& object) {
            auto& member = object.Add<Member>();
            member.source = source;
            member.localPose = {object.LocalPosition(), object.LocalRotation()};
            member.localScale = object.LocalScale();
            if (pose) object.SetWorldPose(*pose);
        });
    }

    Member& member = **entry;
    idle.erase(entry);
    member.isOut = true;
    SceneObject& object = member.Object();
    object.SetParent(&parent);
    object.SetLocalPosition(member.localPose.position);
    object.SetLocalRotation(member.localPose.rotation);
    object.SetLocalScale(member.localScale);
    if (pose) object.SetWorldPose(*pose);
    object.SetActive(true);
    return &object;
}

void Pool::Return(SceneObject& object) {
    auto* member = object.Get<Member>();
    if (!member || !member->source) return object.Destroy();
    if (!member->isOut || object.IsBeingDestroyed()) return;

    member->isOut = false;
    member->CancelCalls(kDelayedReturn);
    object.SetActive(false);
    object.SetParent(nullptr);
    idle.push_back(member);
}

void Pool::ReturnAfter(SceneObject& object, float seconds) {
    auto* member = object.Get<Member>();
    if (!member) member = &object.Add<Member>();
    if (member->isOut) member->CallAfter(kDelayedReturn, seconds, [this, &object] { Return(object); });
}

}  // namespace engine
