#pragma once

#include <cstddef>

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Component.h"

namespace game {

class BasicBehaviour;

/// Tells one kind of behaviour from another; 0 is none.
using BehaviourCode = std::size_t;

/// A way for the player to move. The BasicBehaviour of the same object runs it while it is in charge.
class GenericBehaviour : public engine::Component {
public:
    virtual void LocalFixedUpdate(float /*dt*/) {}
    virtual void LocalLateUpdate(float /*dt*/) {}
    /// When another behaviour takes over from this one.
    virtual void OnOverride() {}

    BehaviourCode GetBehaviourCode() const { return behaviourCode; }
    bool AllowSprint() const { return canSprint; }

protected:
    static constexpr engine::ParameterId speedFloat{"Speed"};

    engine::Ref<BasicBehaviour> behaviourManager;
    BehaviourCode behaviourCode = 0;
    bool canSprint = true;

private:
    void OnCreate() final;
};

}  // namespace game
