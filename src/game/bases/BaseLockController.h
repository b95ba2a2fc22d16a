#pragma once

#include <string>
#include <string_view>

#include "engine/physics/ContactListener.h"
#include "game/bases/BaseLock.h"
#include "game/level/Tags.h"

namespace engine {
class Text;
}

namespace game {

/// The pad that locks the player's base for a while when the player steps on it.
class BaseLockController final : public BaseLock, public engine::ContactListener {
public:
    float playerLockDuration = 30;  ///< Seconds.
    std::string playerTag = tags::kPlayer;
    engine::Ref<engine::Text> label;

    bool IsPlayerBase() const;
    bool IsEnemyBase() const;

    void HandlePlayerBaseTrigger();
    void LockBaseForPlayer(float duration);
    void UnlockBase_Internal(bool showMessage);
    /// Puts a saved state back, with no sound or notice.
    void ApplyLoadedState(bool locked, float remaining) { SetLock(locked, remaining); }
    /// Locks for whatever time is on the timer.
    void LockBase_Internal() { SetLock(true, lockTimer); }
    void LockBySystem(float duration);
    void UnlockBySystem() { UnlockBase_Internal(true); }
    void UpdateVisuals() override;

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ShowTimeLeft(std::string_view ending);
};

}  // namespace game
