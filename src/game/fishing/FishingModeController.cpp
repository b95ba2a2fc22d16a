/*
 * Runs a fishing attempt as a state machine: Ready, Casting, WaitingBite, Tapping, Result and back
 * to Ready, with Off while the rod is away. Enter sets the state and has SetUI apply its buttons,
 * sounds and player triggers. A routine times the wait for the bite, after which the tap bar takes
 * over and reports its fill to OnTappingFinished. That picks the reward, and a catch is given a
 * slot in a base, flown along an arc and handed over by Buy.
 */
#include "game/fishing/FishingModeController.h"

#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/fishing/FishingRodController.h"
#include "game/fishing/TapFillBar.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/player/PoseLayers.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kResultSeconds = 1;
constexpr float kFlightSeconds = 0.75f;
constexpr float kArcHeight = 2;    ///< Metres.
constexpr float kRestSeconds = 1;  ///< From landing to setting off for home.

/// None until the level has enabled the player.
PlayerActionMaster* Player() {
    return GameManager::Instance ? GameManager::Instance->playerActionMaster.Get() : nullptr;
}

void TriggerOnPlayer(const char* trigger) {
    const PlayerActionMaster* player = Player();
    if (player && player->animator) player->animator->SetTrigger(trigger);
}

void LogState(const char* name) {
    log::Info("Fishing State {}", name);
}

}  // namespace

void FishingModeController::OnStart() {
    if (buttonC_Tap) buttonC_Tap->onClick.Add(*this, &FishingModeController::OnTapPressed);
    SetUI(State::Off);
}

void FishingModeController::Enter(State next) {
    state = next;
    SetUI(next);
}

void FishingModeController::SetUI(State s) {
    // Both are hidden first whatever the state, so leaving Tapping through Enter clears them;
    // Tapping shows them again below.
    SetActive(buttonC_Tap, false);
    SetActive(tapBar, false);
    const auto& manager = GameManager::Instance;
    if (!manager) return;

    switch (s) {
        case State::Off: return LogState("Off");
        case State::Ready: LogState("Ready"); return SetActive(manager->fishing_cast_Button, true);
        case State::Casting:
            manager->OnFishing_Cast_Enabled();
            PlayEffect("fishcast");
            return LogState("Casting");
        case State::WaitingBite: return LogState("WaitingBite");
        case State::Tapping:
            LogState("Tapping");
            TriggerOnPlayer("FishingPull");
            SetActive(manager->cancelfishingbutton, true);
            SetActive(buttonC_Tap, true);
            return SetActive(tapBar, true);
        case State::Result:
            TriggerOnPlayer("FishingComplete");
            SetActive(manager->cancelfishingbutton, false);
            if (const auto* player = Player(); player && player->playerhitReaction) {
                player->playerhitReaction->SetMovementEnabled(true);
            }
            if (rod) rod->DeactiveRodString();
            SetActive(manager->backhomeBUtton, true);
            // Only the look of Ready is applied here. The state itself stays Result, so CastRod
            // refuses a cast until CoBackToReady enters Ready a second later.
            return SetUI(State::Ready);
    }
}

// Taking the rod out and putting it away.

void FishingModeController::EnableFishingMode() {
    // Angler asks for this in each frame in which the player has the rod, and without the check a
    // running attempt would be thrown back to Ready.
    if (state != State::Off) return;
    if (rod) rod->Equip(true);
    Enter(State::Ready);
}

void FishingModeController::DisableFishingMode() {
    if (rod) rod->Equip(false);
    // The attempt has to end before Off is entered; a wait still running would switch the mode to
    // Tapping with the rod put away.
    StopAttempt();
    TriggerOnPlayer(kBackToIdleTrigger);
    if (PlayerActionMaster* player = Player()) {
        if (player->animator) player->animator->SetLayerWeight(pose::kRod, 0);
        // Angler turns the mode on again in any frame in which it finds this flag set.
        player->hasFishingRod = false;
    }
    if (GameManager::Instance) SetActive(GameManager::Instance->fishingButtonGlow, false);
    Enter(State::Off);
}

// An attempt.

void FishingModeController::CastRod() {
    if (state != State::Ready) return;
    Enter(State::Casting);
    if (rod) rod->Cast();
    if (GameManager::Instance) GameManager::Instance->OnFishing_Cast_Enabled();
    flowRoutine.Stop();
    flowRoutine = StartRoutine(CoWaitForBite());
}

void FishingModeController::cancelFising() {
    if (GameManager::Instance) GameManager::Instance->OnFishing_Cast_Disabled();
    StopAttempt();
    Enter(State::Ready);
}

void FishingModeController::StopAttempt() {
    flowRoutine.Stop();
    // Once the bite has come the routine is over and the bar drives the attempt, so both have to
    // be stopped.
    if (tapBar) tapBar->StopBar();
}

Routine FishingModeController::CoWaitForBite() {
    Enter(State::WaitingBite);
    co_await Seconds{biteWaitTime};
    Enter(State::Tapping);
    if (tapBar) tapBar->StartBar(tappingDuration, {*this, &FishingModeController::OnTappingFinished});
}

void FishingModeController::OnTapPressed() {
    if (state == State::Tapping && tapBar) tapBar->AddTap();
}

void FishingModeController::OnTappingFinished(float final01) {
    Enter(State::Result);
    const auto result = rewardConfig.Evaluate(rod ? rod->EquippedId() : CurrentSave().fishingrodKey, final01);
    log::Info("Fishing Reward: {} | Fill: {}%", result.tierName, text::Fixed(final01 * 100));
    if (result.gizmitPrefab) {
        SpawnGizmit(result.gizmitPrefab);
    } else {
        onEscaped.Raise();
    }
    PlayEffect("fishpull");
    if (rod) rod->ReelIn();
    StartRoutine(CoBackToReady());
}

Routine FishingModeController::CoBackToReady() {
    co_await Seconds{kResultSeconds};
    // StopAttempt does not end this routine, so it checks that the state is still Result; a rod
    // put away in the meantime stays away.
    if (state == State::Result) Enter(State::Ready);
}

// The catch.

void FishingModeController::SpawnGizmit(const Template& gizmitPrefab) {
    const auto& manager = GameManager::Instance;
    if (!gizmitPrefab || !manager) return;
    BaseController* targetBase = manager->GetPlayerBaseWithFreeSlot();
    // The slot is reserved before anything is spawned, so with full bases no gizmit appears. The
    // player gets the message instead, and neither onCaught nor onEscaped is raised.
    BaseSlot* slot = targetBase ? targetBase->ReserveFreeSlot() : nullptr;
    if (!slot) return manager->ShowAllBasesFullMessage();

    const Pose pose{(rod ? rod->Object() : Object()).Position(), kNoRotation};
    Gizmit* gizmit = GetWorld().Spawn(gizmitPrefab, pose)->Get<Gizmit>();
    if (!gizmit) {
        // Gives back the reservation, which has no gizmit to fill it.
        slot->ClearSlot();
        return log::Error("[FishingModeController] The catch's template holds no gizmit.");
    }
    gizmit->assignedSlot = slot;
    gizmit->SetOwner(targetBase, Gizmit::OwnerType::Player);

    Ref<SceneObject> playerTarget;
    if (const PlayerActionMaster* player = Player()) {
        playerTarget = player->gizmitHoldPoint ? *player->gizmitHoldPoint : player->Object();
    }
    PlayEffect("kidshappy");
    StartRoutine(MoveGizmitToPlayer(gizmit, playerTarget, targetBase));
    onCaught.Raise(*gizmit);
}

Routine FishingModeController::MoveGizmitToPlayer(Ref<Gizmit> gizmitInstance, Ref<SceneObject> playerTarget,
                                                  Ref<BaseController> targetBase) {
    if (!gizmitInstance || !playerTarget || !targetBase) co_return;
    const SceneObject* lineEnd = rod ? rod->GetSpawnPoint() : nullptr;
    const Vec3 start = (lineEnd ? *lineEnd : gizmitInstance->Object()).Position();
    const Vec3 end = (spawnTarget ? *spawnTarget : gizmitInstance->Object()).Position();

    for (float elapsed = 0; elapsed < kFlightSeconds;) {
        const float t = elapsed / kFlightSeconds;
        // The sine is 0 at both ends and 1 halfway: after 0.375 of the 0.75 seconds t is 0.5, and
        // the lift is the full 2 metres.
        const float lift = kArcHeight * std::sin(t * std::numbers::pi_v<float>);
        gizmitInstance->Object().SetPosition(Lerp(start, end, t) + kUp * lift);
        elapsed += GetTime().delta;
        co_await NextFrame{};
        // The gizmit may be gone after a wait, so it is tested again here and before Buy.
        if (!gizmitInstance) co_return;
    }
    // The loop stops before it draws t = 1, so the exact landing place is set here.
    gizmitInstance->Object().SetPosition(end);

    co_await Seconds{kRestSeconds};
    if (gizmitInstance) gizmitInstance->Buy(Gizmit::OwnerType::Player, targetBase.Get());
}

}  // namespace game
