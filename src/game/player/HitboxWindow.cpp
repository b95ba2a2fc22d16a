/*
 * Opens a collider for a set time, as a routine that sleeps before and after enabling it.
 */
#include "game/player/HitboxWindow.h"

#include "game/level/GameManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeMetres = 0.1f;

}  // namespace

Routine HitboxWindow(Ref<Component> owner, Ref<Collider> hitbox, float delay, float openTime) {
    co_await Seconds{delay};
    if (!hitbox) co_return;
    if (const auto& manager = GameManager::Instance) {
        owner->StartRoutine(manager->CameraShake(kShakeSeconds, kShakeMetres));
    }
    hitbox->SetEnabled(true);

    co_await Seconds{openTime};
    // Checked again, as the collider may have gone during the wait.
    if (hitbox) hitbox->SetEnabled(false);
}

}  // namespace game
