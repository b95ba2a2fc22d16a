#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/player/locomotion/GenericBehaviour.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

/// Reads the movement input, feeds the animator and runs whichever behaviour is in charge of the player.
/// Its object needs an animator, a rigid body and a collider that stands on the object's origin.
class BasicBehaviour : public engine::Component {
public:
    static constexpr const char* kHorizontalAxis = "Horizontal";
    static constexpr const char* kVerticalAxis = "Vertical";
    static constexpr engine::ParameterId groundedBool{"Grounded"};

    float locomotionSpeedMultiplier = 1;  ///< The animator's playback speed.
    float turnSmoothing = 0.06f;          ///< The share of a turn made in one fixed step.
    std::string sprintButton = "Sprint";
    engine::LayerMask groundLayers = engine::LayerMask::All();  ///< What the ground test stands on.

    float GetH() const { return h; }
    float GetV() const { return v; }
    engine::RigidBody* GetRigidBody() const { return rBody.Get(); }
    engine::Animator* GetAnim() const { return anim.Get(); }
    BehaviourCode GetDefaultBehaviour() const { return defaultBehaviour; }

    // Who is in charge: the current behaviour, unless others override it while nobody holds the lock.

    void SubscribeBehaviour(GenericBehaviour& behaviour) { behaviours.emplace_back(behaviour); }
    void RegisterDefaultBehaviour(BehaviourCode code) { currentBehaviour = defaultBehaviour = code; }
    /// Takes over from the default behaviour, and from no other.
    void RegisterBehaviour(BehaviourCode code);
    void UnregisterBehaviour(BehaviourCode code);
    bool IsCurrentBehaviour(BehaviourCode code) const { return currentBehaviour == code; }

    void OverrideWithBehaviour(GenericBehaviour& behaviour);
    void RevokeOverridingBehaviour(const GenericBehaviour& behaviour);
    /// Whether that behaviour overrides, or for none whether any does.
    bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;

    void LockTempBehaviour(BehaviourCode code);
    void UnlockTempBehaviour(BehaviourCode code);
    /// Whether a behaviour other than `code` holds the lock.
    bool GetTempLockStatus(BehaviourCode code = 0) const {
        return behaviourLocked != 0 && behaviourLocked != code;
    }

    // What behaviours share.

    virtual bool IsSprinting() const { return sprint && IsMoving() && CanSprint(); }
    bool CanSprint() const;
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsHorizontalMoving() const { return h != 0; }
    engine::Vec3 GetLastDirection() const { return lastDirection; }
    void SetLastDirection(engine::Vec3 direction) { lastDirection = direction; }
    /// Turns the body a little further towards the last direction.
    void Repositioning();
    bool IsGrounded() const;

private:
    using Behaviours = std::vector<engine::Ref<GenericBehaviour>>;

    static constexpr engine::ParameterId hFloat{"H"};
    static constexpr engine::ParameterId vFloat{"V"};

    void ReadInput();
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnFixedUpdate(float dt) override;
    void OnLateUpdate(float dt) override { RunInCharge(&GenericBehaviour::LocalLateUpdate, dt); }

    bool IsRunningAsCurrent(const engine::Ref<GenericBehaviour>& behaviour) const;
    /// Says whether any behaviour ran.
    bool RunInCharge(void (GenericBehaviour::*step)(float), float dt);

    float h = 0;
    float v = 0;
    BehaviourCode currentBehaviour = 0;
    BehaviourCode defaultBehaviour = 0;
    BehaviourCode behaviourLocked = 0;
    engine::Vec3 lastDirection = engine::kZero;
    engine::Ref<engine::Animator> anim;
    bool sprint = false;
    Behaviours behaviours;
    Behaviours overridingBehaviours;
    engine::Ref<engine::RigidBody> rBody;
    engine::Vec3 colExtents = engine::kZero;

    /// The input of a press that no fixed step has seen yet.
    struct Unstepped {
        float h = 0;
        float v = 0;
        bool sprint = false;
    } unstepped;
    bool steppedThisFrame = false;
    bool lastReadMoving = false;  ///< The stick or keys moved the player at the last read, frame or step.
};

}  // namespace game
