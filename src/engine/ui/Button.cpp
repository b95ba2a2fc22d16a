/*
 * Picks a button's look and the moment it clicks: a disabled sprite replaces the usual dimming,
 * and clickOnPress decides between press and tap.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Placement.h"

namespace engine {

void Button::Decorate(Placement& placement) const {
    if (!interactable && disabledSprite) {
        placement.standIn = &disabledSprite;
        return;
    }
    Control::Decorate(placement);
    if (IsUnderFinger()) Squash(placement, pressedSprite);
}

void Button::OnPress(const Finger&) {
    if (clickOnPress) onClick.Raise();
}

void Button::OnTap() {
    if (!clickOnPress) onClick.Raise();
}

}  // namespace engine
