#include "game/player/SwingPickaxe.h"

#include "game/level/Tags.h"
#include "game/player/HitboxWindow.h"
#include "game/player/PlayerActionMaster.h"
#include "game/tsunami/TsunamiBox.h"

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

void SwingPickaxe::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != tags::kGiftBox) return;
    if (auto* box = other.Object().Get<TsunamiBox>()) box->ApplyDamage(kDamage);
}

Routine SwingPickaxe::EnableBatHitbox() {
    return HitboxWindow(this, batHitbox, hitImpactDelay, batHitboxTime);
}

}  // namespace game
