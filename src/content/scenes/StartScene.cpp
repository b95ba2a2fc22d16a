#include "content/scenes/StartScene.h"

#include "content/scenes/AdObjects.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/ShopPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "game/level/LoadingScreen.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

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

    AddLoadingPanel(root).Object().SetActive(true);
}

}  // namespace content
