/*
 * Sets the label's opacity to full or none by whether keys are in use; without a CanvasGroup it
 * does nothing.
 */
#include "game/level/KeyHint.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void KeyHint::Show() {
    if (auto* group = Object().Get<engine::CanvasGroup>()) {
        group->alpha = GetWorld().Use<engine::Input>().KeysInUse() ? 1.0f : 0.0f;
    }
}

}  // namespace game
