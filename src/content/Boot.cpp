#include "content/Boot.h"

#include "content/scenes/DayLevel.h"
#include "content/scenes/StartScene.h"
#include "engine/core/Log.h"
#include "game/level/SceneNames.h"

namespace content {

void Boot(World& world, const std::string& dataFolder) {
    using namespace game::scenes;
    log::Info("Data folder: {}", dataFolder);
    world.RegisterScene(kStart, [dataFolder](SceneObject& root) { BuildStartScene(root, dataFolder); });
    world.RegisterScene(kDayLevel, BuildDayLevel);
    world.LoadScene(kStart);
}

}  // namespace content
