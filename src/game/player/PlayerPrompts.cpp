/*
 * Sets the on-screen hints afresh in each late update from the player's state. The first moment
 * whose cue is shown claims the goal line; without one, the goal depends on whether the player
 * carries a gizmit and where. While there is no player, the hints stay as they were.
 */
#include "game/player/PlayerPrompts.h"

#include "engine/ui/Text.h"
#include "game/bases/BaseController.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/level/LevelPlaces.h"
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

    const Moment* now = nullptr;
    for (const Moment& moment : moments) {
        // The loop runs on after a match, so that the goals of later moments are switched off too.
        if (!now && moment.cue && moment.cue->IsActiveInHierarchy()) now = &moment;
        SetActive(moment.goal, now == &moment);
    }
    const LevelPlaces* places = LevelPlaces::Instance.Get();
    // Without a far goal to show, this stays false and the carrying goal remains.
    const bool far =
        farFromHomeGoal && player.IsCarrying() && places && places->IsInRun(player.Object().Position());
    SetActive(emptyHandedGoal, !now && !player.IsCarrying());
    SetActive(carryingGoal, !now && player.IsCarrying() && !far);
    SetActive(farFromHomeGoal, !now && far);
}

}  // namespace game
