#include "game/player/SwingPickaxe.h"

#include "game/player/HitboxWindow.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

using namespace engine;

void SwingPickaxe::OnEnable() {
    PlayerActionMaster::OnHitRecord.Add(*this, &SwingPickaxe::EnableCollider);
    batHitbox = Object().Get<Collider>();
}

void SwingPickaxe::OnDisable() {
    PlayerActionMaster::OnHitRecord.Remove(*this);
    // Putting the weapon away cuts its windows short, and it must not come back out with the hitbox open.
    if (batHitbox) batHitbox->SetEnabled(false);
}

Routine SwingPickaxe::EnableBatHitbox() {
    return HitboxWindow(this, batHitbox, hitImpactDelay, batHitboxTime);
}

}  // namespace game
