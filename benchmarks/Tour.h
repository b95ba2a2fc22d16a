#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace bench {

/// Plays the day level through its input: collects the cash at home, crosses the town from side to side,
/// and goes up the run to meet the waves. It holds the forward key and steers by turning the camera.
class Tour {
public:
    static constexpr int kFrames = 1200;

    explicit Tour(engine::World& world);

    /// Call it before each frame.
    void Steer();

    /// What the tour has failed to do. Empty when it has done everything.
    std::string Fault() const;

private:
    engine::World& world;
    engine::Input& input;
    engine::SceneObject& player;
    engine::SceneObject& waves;
    std::vector<engine::Vec3> stops;
    std::size_t nextStop = 0;
    engine::Vec2 finger;
    std::int64_t moneyAtStart;
    bool metWave = false;
};

}  // namespace bench
