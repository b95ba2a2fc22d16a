#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Control.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Squashes while it is held, and clicks when the finger lifts over it. It takes no press in its first
/// moment on the screen.
class Button final : public Control {
public:
    Event<> onClick;

    bool clickOnPress = false;  ///< For actions that must not wait for the finger to lift.
    /// Clicks the button while it is visible and not covered, and is then kept from the game. Of several
    /// buttons with one key, the topmost takes it.
    Key shortcut = Key::None;

    /// Optional stand-ins for the sprite of the Image on the same object.
    Sprite pressedSprite;
    Sprite disabledSprite;

    void Decorate(Placement& placement) const override;

private:
    bool TakesEveryFinger() const override { return true; }
    /// An action button shows beside what it acts on, and answers at once.
    bool SettlesFirst() const override { return !clickOnPress; }
    void OnPress(const Finger&) override;
    void OnTap() override;
};

}  // namespace engine
