/*
 * Keeps the switch's state and its two optional objects in step; both are updated before
 * onValueChanged is raised, so listeners see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    on = value;
    SetActive(shownWhenOn, on);
    SetActive(shownWhenOff, !on);
}

void Toggle::Decorate(Placement& placement) const {
    Control::Decorate(placement);
    if (IsUnderFinger()) Squash(placement);
}

}  // namespace engine
