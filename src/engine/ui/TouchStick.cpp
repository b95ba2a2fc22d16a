/*
 * Turns a finger's offset into a tilt and feeds it as two axes, unless it lies within the dead
 * zone.
 */
#include "engine/ui/TouchStick.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {

void TouchStick::OnHold() {
    if (glm::length(tilt) <= deadZone) return;
    Input& input = GetWorld().Use<Input>();
    input.FeedAxis(horizontalAxis, tilt.x);
    input.FeedAxis(verticalAxis, tilt.y);
}

void TouchStick::Tilt(Vec2 offset) {
    // With radius 70, an offset 35 long gives 0.5 and one 140 long gives 1; the floor of 1
    // prevents division by zero.
    tilt = offset / std::max({radius, glm::length(offset), 1.0f});
    if (knob) knob->SetLocalPosition({tilt * radius, 0});
}

}  // namespace engine
