#include "game/player/PlayerPrompts.h"

#include "engine/ui/Text.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {
namespace {

bool CanSteal(const PlayerActionMaster& player) {
    if (!player.IsActiveAndEnabled() || player.IsCarrying()) return false;
    const Gizmit* target = player.GetNearestGizmitInSlot();
    return target && target->owner == Gizmit::OwnerType::Enemy;
}

}  // namespace

void PlayerPrompts::OnLateUpdate(float) {
    if (!GameManager::Instance || !GameManager::Instance->playerActionMaster) return;
    const PlayerActionMaster& player = *GameManager::Instance->playerActionMaster;
    SetActive(stealKey, CanSteal(player));
    if (interactCaption) interactCaption->SetText(player.IsCarrying() ? "Place" : "Take");
    SetActive(emptyHandedGoal, !player.IsCarrying());
    SetActive(carryingGoal, player.IsCarrying());
}

}  // namespace game
