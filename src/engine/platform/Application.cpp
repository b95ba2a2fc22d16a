/*
 * Builds the services of a game, lends them to a world and runs it, and turns exceptions into an
 * exit status. The services are locals declared before the world and the loop, so they are
 * destroyed after both.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <random>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

namespace engine {

void Application::Run(const std::function<void(World&)>& boot) const {
    const QuitSignals signals;
    Storage storage{dataFolder};
    Assets assets{FindAssetsFolder()};
    SystemDevice device{version};
    SystemClock clock;
    Random random{std::random_device{}()};

    const Bitmap iconImage = Bitmap::Load(assets, icon);
    Window screen{window};
    screen.SetIcon({iconImage.width, iconImage.height}, iconImage.pixels);

    World world{random};
    // The services are provided before the loop, the sounds and `boot` get to use the world.
    world.Provide<Assets>(assets);
    world.Provide<Device>(device);
    world.Provide<WallClock>(clock);
    storage.ProvideTo(world);
    MainLoop loop{screen, world};
    world.Use<AudioOutput>().Preload(soundFolder);

    boot(world);
    loop.Run(signals);
}

int ExitStatusOf(const std::function<void()>& program) {
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
