/*
 * Runs the context button and the interact key, and finds what they act on. Each frame the key is
 * handled first, then the button is shown or hidden by the same two searches that the actions use:
 * an empty slot while carrying, a slotted gizmit otherwise. The placing and picking up themselves
 * happen in `TryPlace` and `TryPickUp`.
 */
#include "game/player/PlayerActionMaster.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/player/FindNearest.h"
#include "game/player/PlayerHitReaction.h"

namespace game {

using namespace engine;

void PlayerActionMaster::OnStart() {
    if (!animator) animator = Object().GetInChildren<Animator>();
    playerhitReaction = Object().Get<PlayerHitReaction>();
    if (interactButton) {
        // Drops whatever listeners were there, so a click runs this handler alone and once.
        interactButton->onClick.Clear();
        interactButton->onClick.Add(*this, &PlayerActionMaster::OnInteractButtonClicked);
    }
    SetActive(interactButton, false);
    if (stealFillBar) stealFillBar->fillAmount = 0;
    SetActive(stealFillBar, false);
    RefreshCarryCapacityFromSave();
}

void PlayerActionMaster::OnUpdate(float) {
    // The key calls `TryPickUp` directly and so passes by the refusal in `OnInteractDown`; that is
    // how it can steal.
    if (GetWorld().Use<Input>().KeyDown(Key::R)) IsCarrying() ? TryPlace() : TryPickUp();
    UpdateInteractButton();
}

void PlayerActionMaster::OnDisable() {
    SetActive(interactButton, false);
}

Gizmit* PlayerActionMaster::GetNearestGizmitInSlot() const {
    // Gizmits lying free are left out, so callers may follow `currentSlot` of the result.
    return FindNearest<Gizmit>(GetWorld(), Object().Position(), interactRadius, gizmitLayer,
                               [](const Gizmit& gizmit) { return gizmit.currentSlot != nullptr; });
}

BaseSlot* PlayerActionMaster::FindNearestEmptySlot(World& world, Vec3 position) {
    return FindNearest<BaseSlot>(world, position, kPlaceRadius, LayerMask::All(),
                                 [](const BaseSlot& slot) { return !slot.isFilled; });
}

bool PlayerActionMaster::IsInEnemyBase(const BaseSlot& slot) {
    // A slot without a base does not count as an enemy's.
    return slot.myBase && slot.myBase->IsEnemyBase();
}

void PlayerActionMaster::UpdateInteractButton() {
    if (!interactButton) return;
    bool shown = false;
    if (IsCarrying()) {
        // Only the nearest empty slot counts: with a rival's at 1 m and an own one at 2 m the
        // button stays hidden, just as `TryPlace` would stop.
        const BaseSlot* slot = FindNearestEmptySlot(GetWorld(), Object().Position());
        shown = slot && !IsInEnemyBase(*slot);
    } else {
        const Gizmit* target = GetNearestGizmitInSlot();
        shown = target && target->owner != Gizmit::OwnerType::Enemy;
    }
    SetActive(interactButton, shown);

    Image* icon = interactButton->Object().Get<Image>();
    const auto& manager = GameManager::Instance;
    if (!icon || !manager) return;
    icon->sprite = IsCarrying() ? manager->place : manager->collect;
    if (shown) icon->SetNativeSize();
}

void PlayerActionMaster::OnInteractButtonClicked() {
    log::Info("[PlayerActionMaster] Interact Button Clicked");
    OnInteractDown();
}

void PlayerActionMaster::OnInteractDown() {
    if (IsCarrying()) return TryPlace();
    const Gizmit* target = GetNearestGizmitInSlot();
    if (!target) return;
    if (IsInEnemyBase(*target->currentSlot)) return ShowNotice("Stealing disabled");
    TryPickUp();
}

void PlayerActionMaster::OnInteractUp() {
    SetActive(stealFillBar, false);
}

}  // namespace game
