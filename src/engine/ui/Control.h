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
/// finger that lands on it until that lifts, or the control is hidden or a blocking image covers it; a
/// button is shared, so that each finger that lands on it presses it.
class Control : public Component {
public:
    /// When off it is drawn dimmed and does nothing, but still keeps touches from what lies beneath.
    bool interactable = true;

    bool IsHeld() const { return held; }

    /// Changes how the object and all below it are drawn, to show the control's state.
    virtual void Decorate(Placement& placement) const;

protected:
    Control() = default;

    void OnEnable() override;

    /// Whether a finger holds it and has not slid off.
    bool IsUnderFinger() const { return held && fingerInside; }

    /// Whether a finger that lands while another holds it presses it too, rather than landing on nothing.
    virtual bool TakesEveryFinger() const { return false; }
    /// Whether it takes no press in its first moment on the screen, so that a tap meant for what it
    /// replaced does not land on it.
    virtual bool SettlesFirst() const { return false; }

    /// The look of something pushed in, with another sprite if one is given.
    static void Squash(Placement& placement, const Sprite& standIn = {});

private:
    friend class Ui;

    /// For each finger that lands on it.
    virtual void OnPress(const Finger&) {}
    virtual void OnDrag(const Finger&) {}
    /// Once a frame while held, after that frame's presses and drags, however many fingers hold it.
    virtual void OnHold() {}
    /// When a finger is lifted over the control; after OnRelease when it was the last.
    virtual void OnTap() {}
    /// When the last finger lets go.
    virtual void OnRelease() {}

    bool held = false;
    bool fingerInside = false;  ///< Some finger that holds it is over it.
    double shownAt = 0;         ///< When it was last shown, in real seconds of the input's clock.
};

}  // namespace engine
