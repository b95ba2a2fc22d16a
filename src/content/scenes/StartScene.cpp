#include "content/scenes/StartScene.h"

#include "content/scenes/AdObjects.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/ShopPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "game/level/LoadingScreen.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

/// Leads straight into the day level, for as long as there is no main menu.
class StraightToLevel final : public Component {
    void OnUpdate(float) override { game::CurrentSave().scenename = game::scenes::kDayLevel; }
};

void AddAudioManager(SceneObject& root) {
    auto& audio = root.AddChild("AudioManager").Add<game::AudioManager>();
    audio.audioSourcePrefab = {"Sound", [](SceneObject& sound) { sound.Add<AudioSource>(); }};
    audio.soundLibrary = root.GetWorld().Service<Assets>().Get<game::SoundLibrary>("data/sounds.json");
}

}  // namespace

void BuildStartScene(SceneObject& root) {
    // First, because the others read the record when they are created.
    root.AddChild("SaveManager").Add<game::SaveManager>();
    AddAudioManager(root);
    AddAdManager(root);
    AddShop(root);

    root.AddChild("StraightToLevel").Add<StraightToLevel>();
    AddLoadingPanel(root).Object().SetActive(true);
}

}  // namespace content
