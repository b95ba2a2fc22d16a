/*
 * Squashes the button while it is held, and feeds the input its key, or its named button when the
 * key is None.
 */
#include "engine/ui/TouchButton.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {

void TouchButton::Decorate(Placement& placement) const {
    Control::Decorate(placement);
    if (IsHeld()) Squash(placement, pressedSprite);
}

void TouchButton::Feed(bool justPressed) {
    Input& input = GetWorld().Use<Input>();
    if (key == Key::None) {
        input.FeedButton(buttonName, justPressed);
    } else {
        input.FeedKey(key, justPressed);
    }
}

}  // namespace engine
