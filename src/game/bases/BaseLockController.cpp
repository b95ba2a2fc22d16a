/*
 * Locks and reopens the player's base on a timer. Touching the pad leads through
 * HandlePlayerBaseTrigger to a new lock, OnUpdate counts the inherited lockTimer down, and
 * UnlockBase_Internal ends the lock once the time is up. Each change of the lock goes through
 * SetLock, and the label is written from isLocked and lockTimer. A base that is not the player's
 * gets no countdown and no notice here.
 */
#include "game/bases/BaseLockController.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/sound/AudioManager.h"

namespace game {

// FindBase has to come first, since UpdateVisuals asks IsPlayerBase, which is false while myBase
// is unset.
void BaseLockController::OnStart() {
    FindBase();
    if (!lockRenderer) lockRenderer = Object().GetInChildren<engine::MeshRenderer>();
    if (auto* collider = Object().Get<engine::Collider>()) collider->SetTrigger();
    UpdateVisuals();
}

void BaseLockController::OnUpdate(float dt) {
    if (!IsPlayerBase() || !isLocked) return;
    lockTimer -= dt;
    if (lockTimer <= 0) {
        UnlockBase_Internal(true);
    } else {
        ShowTimeLeft("!");
    }
}

void BaseLockController::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerBase() && other.Object().tag == playerTag) HandlePlayerBaseTrigger();
}

bool BaseLockController::IsPlayerBase() const {
    return myBase && myBase->IsPlayerBase();
}

bool BaseLockController::IsEnemyBase() const {
    return myBase && myBase->IsEnemyBase();
}

// Stepping on the pad again during a lock neither extends nor restarts the timer.
void BaseLockController::HandlePlayerBaseTrigger() {
    if (isLocked) {
        PlayEffect("Locked");
        ShowNotice("Your base is already locked!", *this);
    } else {
        PlayEffect("Lock");
        LockBaseForPlayer(playerLockDuration);
    }
}

void BaseLockController::LockBaseForPlayer(float duration) {
    if (!IsPlayerBase()) return;
    SetLock(true, duration);
    ShowNotice(fmt::format("Your base is locked for {} seconds!", engine::text::RoundHalfEven(duration)),
               *this);
}

void BaseLockController::UnlockBase_Internal(bool showMessage) {
    SetLock(false, 0);
    if (!showMessage || !IsPlayerBase()) return;
    ShowNotice("Your base is unlocked!", *this);
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXGizmit("BaseUnlocked");
}

// LockBase_Internal locks with the old timer value, so the new duration is written after it. A
// duration of -5 becomes 0, and the next update of a player's base then unlocks it.
void BaseLockController::LockBySystem(float duration) {
    LockBase_Internal();
    lockTimer = std::max(duration, 0.0f);
}

void BaseLockController::UpdateVisuals() {
    BaseLock::UpdateVisuals();
    if (IsPlayerBase() && isLocked) {
        ShowTimeLeft("");
    } else if (label) {
        label->SetText(IsPlayerBase() ? "Lock your base" : "");
    }
}

void BaseLockController::ShowTimeLeft(std::string_view ending) {
    if (!label) return;
    std::array<char, 48> line;  // On the stack, since this runs every frame.
    // format_to_n stops at 48 characters and adds no terminator, so the text must end at
    // written.out.
    const auto written = fmt::format_to_n(line.data(), line.size(), "Base locked for {} seconds{}",
                                          engine::text::RoundHalfEven(lockTimer), ending);
    label->SetText({line.data(), written.out});
}

}  // namespace game
