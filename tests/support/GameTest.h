#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerNameSetup.h"
#include "game/save/SaveFormat.h"
#include "game/save/SaveManager.h"
#include "support/FakeDevice.h"
#include "support/FakeWallClock.h"
#include "support/SoundRecorder.h"
#include "support/WorldTest.h"

namespace test {

/// What a game's world is handed at boot. It is a base class so that it outlives the world.
class FakeServices {
protected:
    FakeDevice device;
    FakeWallClock clock;
    engine::Storage storage;
};

/// A world with stores in memory, a save store that has loaded a fresh record, and an audio manager with
/// the real sounds. Change the record through `Record()`.
class GameTest : protected FakeServices, public WorldTest {
protected:
    GameTest() {
        world.Provide<engine::Device>(device);
        world.Provide<engine::WallClock>(clock);
        storage.ProvideTo(world);

        NewObject("SaveManager").Add<game::SaveManager>();
        auto& audio = NewObject("AudioManager").Add<game::AudioManager>();
        audio.audioSourcePrefab = {"Sound",
                                   [](engine::SceneObject& sound) { sound.Add<engine::AudioSource>(); }};
        audio.soundLibrary = GameAssets().Get<game::SoundLibrary>("data/sounds.json");
        sounds.ListenTo(audio);
        world.WakeNewObjects();
    }

    /// The record in memory.
    static game::GameSaveData& Record() { return game::CurrentSave(); }

    /// The record as it was last written.
    game::GameSaveData Stored() {
        return storage.Saves().Load(game::SaveManager::SaveKey, game::ReadSaveData).value();
    }

    engine::Text& NewLabel(std::string name = "Label") {
        return NewObject(std::move(name)).Add<engine::Text>();
    }

    /// A level manager with a camera, labels for balance, pop-up, notice and countdown, and pick-up and
    /// sell buttons. The player has a name, so its first frame enables the player.
    game::GameManager& AddGameManager() {
        storage.Preferences().SetString(game::PlayerNameSetup::PlayerNameKey, "Tess");
        auto& manager = NewObject("GameManager").Add<game::GameManager>();
        manager.mainCamera = NewObject("Camera").Add<engine::Camera>();
        manager.playerMoneyText = NewLabel("Balance");
        manager.moneyDeductText = NewLabel("PopUp");
        manager.allBasesFullText = NewLabel("Notice");
        manager.buyButton = NewObject("PickUp");
        manager.sellButtonText = NewLabel("Sell");
        manager.sellButton = manager.sellButtonText->Object();
        manager.sellButton->Add<engine::Button>();
        manager.rewardLoadingText = NewLabel("Countdown");
        manager.rewardLoadingPanel = manager.rewardLoadingText->Object();
        manager.rewardLoadingPanel->SetActive(false);
        return manager;
    }

    /// What a label shows: nothing while it is hidden.
    static std::string Shown(const engine::Ref<engine::Text>& label) {
        return label->Object().IsActiveInHierarchy() ? label->GetText() : "";
    }

    /// The level's notice, while one shows.
    static std::string Notice() { return Shown(game::GameManager::Instance->allBasesFullText); }

    SoundRecorder sounds;
};

}  // namespace test
