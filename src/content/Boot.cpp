#include "content/Boot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace content {

void Boot(engine::World& world, const std::string& dataFolder) {
    engine::log::Info("Data folder: {}", dataFolder);
    world.RegisterScene("Start", [](engine::SceneObject&) {});
    world.LoadScene("Start");
}

}  // namespace content
