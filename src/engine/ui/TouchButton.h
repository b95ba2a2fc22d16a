#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/ui/Control.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Holds a named button or a key down for as long as its finger stays on the screen.
class TouchButton final : public Control {
public:
    Sprite pressedSprite;  ///< Optional stand-in for the sprite of the Image on the same object.

    explicit TouchButton(std::string buttonName) : buttonName(std::move(buttonName)) {}
    explicit TouchButton(Key key) : key(key) {}

    void Decorate(Placement& placement) const override;

private:
    bool TakesEveryFinger() const override { return true; }
    void OnPress(const Finger&) override { Feed(true); }
    void OnHold() override { Feed(false); }

    void Feed(bool justPressed);

    std::string buttonName;
    Key key = Key::None;
};

}  // namespace engine
