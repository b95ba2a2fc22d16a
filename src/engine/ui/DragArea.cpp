/*
 * Passes each drag's movement, scaled by the sensitivity, straight to two input axes and keeps
 * nothing between drags.
 */
#include "engine/ui/DragArea.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {

void DragArea::OnDrag(const Finger& finger) {
    Input& input = GetWorld().Use<Input>();
    input.FeedAxis(horizontalAxis, finger.delta.x * sensitivity);
    input.FeedAxis(verticalAxis, finger.delta.y * sensitivity);
}

}  // namespace engine
