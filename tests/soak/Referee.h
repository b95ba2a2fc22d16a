#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/World.h"

namespace game {
class BaseSlot;
}

namespace test {

/// Watches every frame of a game, and fails the test when something that must always hold does not.
class Referee {
public:
    /// Call it for each run. The referee must outlive the world.
    void Watch(engine::World& world);

    double SecondsWatched() const { return seconds; }
    const std::set<std::string>& ScenesSeen() const { return scenesSeen; }

private:
    class Hook;

    /// How many objects lie below each top-level one, by its name.
    using Census = std::map<std::string, int>;

    void OnFrame(engine::World& world);
    void CheckGrowth(const engine::World& world);
    void CheckGizmits(const engine::World& world);
    void CheckHome();
    void CheckReservation(const game::BaseSlot& slot, double now);

    double seconds = 0;
    long framesInScene = 0;
    engine::Ref<engine::SceneObject> scene;
    std::set<std::string> scenesSeen;
    std::map<std::string, Census> firstCensus;              ///< By scene.
    std::map<const game::BaseSlot*, double> reservedSince;  ///< Game time.
    std::vector<std::string> lastHome;  ///< The gizmit in each slot, in the last frame of any level.
};

}  // namespace test
