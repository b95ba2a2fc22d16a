/*
 * Turns a pickaxe entering the trigger into damage on the crate, with a sound and a squash as
 * feedback.
 */
#include "game/gizmits/CrateHitReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/gizmits/GizmitBox.h"
#include "game/player/SwingPickaxe.h"
#include "game/sound/AudioManager.h"

namespace game {

void CrateHitReceiver::OnTriggerEnter(engine::Collider& other) {
    auto* crate = Object().Get<GizmitBox>();
    if (!crate || !other.Object().Get<SwingPickaxe>()) return;
    crate->TakeDamage(damagePerHit);
    // Health is read after the damage, so the breaking hit gets its own sound.
    PlayEffect(crate->currentHealth > 0 ? "Pop" : "Box");
    Wobble();
}

void CrateHitReceiver::Wobble() const {
    if (!wobbler) return;
    auto& tweens = GetWorld().Use<engine::Tweens>();
    // A punch still running is brought to its end first, so quick hits don't start from a
    // half-squashed scale.
    tweens.KillOn(*wobbler, engine::KillMode::Complete);
    tweens.Play(*this, engine::PunchScale(*wobbler, {0.25f, -0.3f, 0.25f}, 0.35f, 10, 0.8f));
}

}  // namespace game
