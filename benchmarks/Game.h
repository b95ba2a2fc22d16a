#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "support/FakeDevice.h"
#include "support/FakeWallClock.h"
#include "support/Paths.h"

namespace bench {

/// The real game with its sound, freshly started and waiting in the main menu. It saves to the disk, where
/// a player has filled the home. It needs a current context of the reference size.
class Game {
public:
    Game();

    engine::World& GetWorld() { return world; }
    void Step() { world.Step(engine::Time::kFixedStep); }
    void RunFor(float seconds);
    void SetDrawing(bool drawing);

    /// Loads a scene and runs its first frames, in which the saved game is put back.
    void Enter(const std::string& scene);

    /// The first way in which this is not the day level at its busiest, or the game has complained.
    /// Empty when there is none.
    std::string Fault() const;

private:
    std::string complaint;
    engine::log::Redirect log;
    test::TempFolder dataFolder;
    engine::Storage storage{dataFolder.Path()};
    engine::Assets assets;
    test::FakeDevice device;
    test::FakeWallClock clock;
    engine::Random random{1};
    engine::World world{random};
};

}  // namespace bench
