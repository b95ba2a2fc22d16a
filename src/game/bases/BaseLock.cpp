/*
 * Switches a base's gate and the colour of its pad between locked and unlocked, and finds the base
 * it belongs to.
 */
#include "game/bases/BaseLock.h"

#include "engine/render/MeshRenderer.h"
#include "game/bases/BaseController.h"

namespace game {

void BaseLock::UpdateVisuals() {
    engine::SetActive(gateObject, isLocked);
    if (lockRenderer) lockRenderer->tint = isLocked ? lockedColor : unlockedColor;
}

void BaseLock::FindBase() {
    if (!myBase) myBase = Object().GetInParents<BaseController>();
}

void BaseLock::SetLock(bool locked, float seconds) {
    isLocked = locked;
    lockTimer = seconds;
    // Comes last, as it reads the new isLocked.
    UpdateVisuals();
}

}  // namespace game
