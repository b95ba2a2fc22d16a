#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

/// Feeds two axes by how far the finger moved in this frame, the same at every resolution.
class DragArea final : public Control {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float sensitivity = 0.06f;  ///< Axis units for each unit of the canvas.

private:
    void OnDrag(const Finger& finger) override;
};

}  // namespace engine
