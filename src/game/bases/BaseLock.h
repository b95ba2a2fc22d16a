#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BaseController;

/// What the locks of the player's and the rivals' bases share: a timed gate and a coloured pad.
class BaseLock : public engine::Component {
public:
    engine::Ref<BaseController> myBase;           ///< Looked up among the parents when none.
    engine::Ref<engine::SceneObject> gateObject;  ///< Shown while locked.
    engine::Ref<engine::MeshRenderer> lockRenderer;
    engine::Color unlockedColor{0, 1, 0, 1};
    engine::Color lockedColor{1, 0, 0, 1};
    bool isLocked = false;
    float lockTimer = 0;  ///< Seconds left while locked.

    bool IsLocked() const { return isLocked; }
    virtual void UpdateVisuals();

protected:
    BaseLock() = default;

    void FindBase();
    void SetLock(bool locked, float seconds);
};

}  // namespace game
