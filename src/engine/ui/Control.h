#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct Placement;

/// A finger, as the control that it landed on sees it.
struct Finger {
    Vec2 position{0};  ///< From the centre of the control, in the control's own units.
    Vec2 delta{0};     ///< Since the last report, in units of the canvas.
};

/// Something on a screen canvas that takes touches within its object's rectangle. It belongs to the first
/// finger that lands on it until that lifts, or the control is hidden or a blocking image covers it.
class Control : public Component {
public:
    /// When off it is drawn dimmed and does nothing, but still keeps touches from what lies beneath.
    bool interactable = true;

    bool IsHeld() const { return held; }

    /// Changes how the object and all below it are drawn, to show the control's state.
    virtual void Decorate(Placement& placement) const;

protected:
    Control() = default;

    /// Whether a finger holds it and has not slid off.
    bool IsUnderFinger() const { return held && fingerInside; }

    /// The look of something pushed in, with another sprite if one is given.
    static void Squash(Placement& placement, const Sprite& standIn = {});

private:
    friend class Ui;

    virtual void OnPress(const Finger&) {}
    virtual void OnDrag(const Finger&) {}
    /// Once a frame while held, after that frame's presses and drags.
    virtual void OnHold() {}
    /// After OnRelease, when the finger was lifted over the control.
    virtual void OnTap() {}
    virtual void OnRelease() {}

    bool held = false;
    bool fingerInside = false;
};

}  // namespace engine
