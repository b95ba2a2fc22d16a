#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

/// Feeds two axes, together at most 1 long, by how far the finger is from the centre of its rectangle.
/// The rectangle may well be larger than the stick's picture.
class TouchStick final : public Control {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 70;      ///< Units from the centre to full tilt.
    float deadZone = 0.1f;  ///< The fraction of the radius that reads as none.
    Ref<SceneObject> knob;  ///< Optional; follows the finger, and rests at local position zero.

private:
    void OnPress(const Finger& finger) override { Tilt(finger.position); }
    void OnDrag(const Finger& finger) override { Tilt(finger.position); }
    void OnHold() override;
    void OnRelease() override { Tilt({}); }

    void Tilt(Vec2 offset);

    Vec2 tilt{0};
};

}  // namespace engine
