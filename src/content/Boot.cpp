/*
 * Gives the world its services, registers a builder under the name of each scene, and then loads
 * the splash scene. Loading comes last, so that the services and all the other scenes are in place
 * by the time the first one is built.
 */
#include "content/Boot.h"

#include "content/scenes/CharacterSelectionScene.h"
#include "content/scenes/DayLevel.h"
#include "content/scenes/FishingLevel.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/WeaponSelectionScene.h"
#include "engine/core/Log.h"
#include "game/level/SceneNames.h"
#include "services/Services.h"

namespace content {

void Boot(World& world, const std::string& dataFolder) {
    using namespace game::scenes;
    log::Info("Data folder: {}", dataFolder);
    services::ProvideServices(world, dataFolder);

    world.RegisterScene(kSplash, BuildSplashScene);
    world.RegisterScene(kStart, BuildStartScene);
    world.RegisterScene(kMainMenu, BuildMainMenu);
    world.RegisterScene(kWeaponSelection, BuildWeaponSelection);
    world.RegisterScene(kCharacterSelection, BuildCharacterSelection);
    world.RegisterScene(kDayLevel, BuildDayLevel);
    world.RegisterScene(kFishingLevel, BuildFishingLevel);
    world.LoadScene(kSplash);
}

}  // namespace content
