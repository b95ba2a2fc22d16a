#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Turns its object about one of its own axes, for ever.
class Spinner final : public engine::Component {
public:
    Spinner(engine::Vec3 axis, float degreesPerSecond) : axis(axis), speed(degreesPerSecond) {}

private:
    void OnUpdate(float dt) override {
        Object().SetLocalRotation(
            glm::normalize(Object().LocalRotation() * engine::AroundAxis(axis, speed * dt)));
    }

    engine::Vec3 axis;
    float speed;
};

}  // namespace game
