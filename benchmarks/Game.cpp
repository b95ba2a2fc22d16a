/*
 * Starts the real game on a fake device and clock, and moves it on in fixed steps. The order in
 * the constructor matters: what Boot requires is provided and the rich save is written before the
 * first scene loads. Fault is asked after a run, to tell whether the level was as busy as the
 * benchmarks take it to be.
 */
#include "Game.h"

#include <cstdlib>

#include "ReferenceScene.h"
#include "content/Boot.h"
#include "content/templates/GizmitTable.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Folders.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchStick.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/SmartEnemyAI.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveFormat.h"
#include "game/save/SaveManager.h"
#include "game/tsunami/TsunamiBox.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFirstFrames = 2;
constexpr int kMostSlots = 32;  ///< Those that the home does not have are passed over.

/// The grandest gizmits, each of another kind.
game::GameSaveData RichPlayer(const World& world) {
    game::GameSaveData save{.playerMoney = 123456, .playerName = "Robin's Home", .specialWeaponKey = 1};
    const auto& types = content::GizmitTable::Of(world).All();
    auto& slots = save.playerBases.emplace_back().slots;
    // Goes backwards from the end of the table and starts over when it runs out: with 20 types,
    // slot 0 gets type 19, slot 19 gets type 0 and slot 20 gets type 19 again. The table must not
    // be empty, as the remainder would divide by zero.
    for (std::size_t i = 0; i < kMostSlots; ++i) {
        slots.push_back({.filled = true,
                         .gizmitName = types[types.size() - 1 - i % types.size()].displayName,
                         .storedCash = 100,
                         .owner = static_cast<int>(game::Gizmit::OwnerType::Player)});
    }
    return save;
}

}  // namespace

Game::Game()
    : log([this](log::Level level, std::string_view line) {
          // The first line that is not Info is kept and later ones are dropped. `complaint` is
          // declared before `log`, so it outlives the callback that writes to it.
          if (level != log::Level::Info && complaint.empty()) complaint = line;
      }),
      assets(FindAssetsFolder()) {
    world.Provide<Assets>(assets);
    world.Provide<Device>(device);
    world.Provide<WallClock>(clock);
    storage.ProvideTo(world);
    storage.Saves().Save(game::SaveManager::SaveKey, game::WriteSaveData(RichPlayer(world)));

    SetDrawing(true);
    // SDL chooses its driver when audio starts, so this has to come before the first use of
    // AudioOutput.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // Everything is decoded and mixed, and nothing is heard.
    world.Use<AudioOutput>().Preload("sounds");

    content::Boot(world, dataFolder.Path());
    Enter(game::scenes::kStart);
    Enter(game::scenes::kMainMenu);
}

void Game::RunFor(float seconds) {
    // A remainder shorter than a step still gets a whole step; zero or less runs none.
    for (float left = seconds; left > 0; left -= Time::kFixedStep) Step();
}

void Game::SetDrawing(bool drawing) {
    world.Use<Renderer>().SetViewport(drawing ? reference::kWidth : 0, reference::kHeight);
}

void Game::Enter(const std::string& scene) {
    world.LoadScene(scene);
    for (int frame = 0; frame < kFirstFrames; ++frame) Step();
}

std::string Game::Fault() const {
    if (!complaint.empty()) return complaint;
    if (world.SceneName() != game::scenes::kDayLevel) return "The day level is not loaded.";
    if (world.IsPaused() || world.GetTime().scale != 1) return "The game is paused.";
    if (!std::ranges::all_of(world.FindAll<game::BaseSlot>(), &game::BaseSlot::HoldsGizmit))
        return "A slot is empty.";
    if (!world.Find<game::SmartEnemyAI>()) return "There are no rivals.";
    if (!world.Find<game::TsunamiBox>()) return "There are no boxes.";
    // The stick counts even while it is switched off.
    if (!world.Find<TouchStick>(Search::IncludeInactive)) return "There is no head-up display.";
    return {};
}

}  // namespace bench
