/*
 * Brings the player, the rod and the on-screen hints into line with the fishing mode's state, late
 * in each frame. Cast starts an attempt and the hold; OnLateUpdate polls the state and ends the
 * hold as soon as the line is no longer out, whatever ended the attempt. The mode, its rod, the
 * player and the spot are used unchecked, so they must be set before the first frame.
 */
#include "game/fishing/Angler.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/fishing/FishingRodController.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.25f;

}  // namespace

void Angler::OnStart() {
    mode->onCaught.Add(*this, [](const Gizmit& gizmit) {
        ShowNotice(fmt::format("You caught {}! It's off to your home.", gizmit.displayName));
    });
    mode->onEscaped.Add(*this, [] { ShowNotice("It got away. Tap faster!"); });
}

bool Angler::IsAtSpot() const {
    return glm::length(Flattened(player->Object().Position() - spot->Position())) <= reach;
}

bool Angler::IsLineOut() const {
    return mode->state == State::WaitingBite || mode->state == State::Tapping;
}

void Angler::Cast() {
    if (mode->state != State::Ready || !IsAtSpot()) return;
    mode->CastRod();
    SetHeld(true);
    stepping = StartRoutine(StepOntoSpot());
    ShowNotice("Wait for a bite...");
}

Routine Angler::StepOntoSpot() {
    const Pose from = player->Object().WorldPose();
    for (float t = 0; t < 1;) {
        t = Clamp01(t + GetTime().delta / kStepSeconds);
        player->Object().SetWorldPose(
            {Lerp(from.position, spot->Position(), t), Slerp(from.rotation, spot->Rotation(), t)});
        co_await NextFrame{};
    }
}

void Angler::OnLineThrown() {
    // The animation may reach this moment after the attempt has ended, and the line and ripples
    // must then stay hidden.
    if (!IsLineOut()) return;
    mode->rod->ActiveRodString();
    SetActive(ripples, true);
}

void Angler::OnLateUpdate(float) {
    FollowEquippedRod();
    if (player->hasFishingRod) {
        mode->EnableFishingMode();
    } else if (mode->state != State::Off) {
        mode->DisableFishingMode();
    }

    const bool atSpot = IsAtSpot();
    // Cancelling puts the mode back in Ready, so the next line frees the player in the same frame,
    // and the hints below show the settled state.
    if (IsLineOut() && !atSpot) mode->cancelFising();
    if (held && !IsLineOut()) SetHeld(false);

    SetActive(takeRodHint, atSpot && mode->state == State::Off);
    SetActive(findSpotHint, !atSpot && mode->state != State::Off);
    SetActive(castControls, atSpot && mode->state == State::Ready);
    SetActive(rodOutAtSpot, atSpot && mode->state != State::Off);
    SetActive(thrashing, mode->state == State::Tapping);
}

/// The shop can change the rod while another is in the hand.
void Angler::FollowEquippedRod() {
    const int id = mode->rod->EquippedId();
    if (std::exchange(shownRodId, id) == id) return;
    mode->rod->StowAll();
    mode->rod->Equip(mode->state != State::Off);
    for (int i = 0; i < std::ssize(shownWithRod); ++i) {
        // A rod's list sits one below its id: id 2 shows index 1, and id 0 shows none.
        for (const ObjectRef& object : shownWithRod[i]) SetActive(object, i == id - 1);
    }
}

void Angler::SetHeld(bool hold) {
    held = hold;
    if (player->playerhitReaction) player->playerhitReaction->SetMovementEnabled(!hold);
    for (const ObjectRef& object : hiddenWhileFishing) SetActive(object, !hold);
    if (GameManager::Instance) SetActive(GameManager::Instance->cancelfishingbutton, hold);
    if (hold) return;

    // A step still running would go on moving a player who is free again.
    stepping.Stop();
    mode->rod->DeactiveRodString();
    SetActive(ripples, false);
    // After a catch or an escape the state is still Result, which has sent a trigger of its own,
    // and DisableFishingMode sends this one itself before Off.
    const bool cancelled = mode->state == State::Ready;
    if (cancelled && player->animator)
        player->animator->SetTrigger(FishingModeController::kBackToIdleTrigger);
}

}  // namespace game
