#include "content/scenes/StartScene.h"

#include "content/scenes/AdObjects.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/ShopPanel.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "game/level/LoadingScreen.h"
#include "game/save/SaveManager.h"
#include "game/save/SavingNotice.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {

void AddAudioManager(SceneObject& root) {
    auto& audio = root.AddChild("AudioManager").Add<game::AudioManager>();
    audio.audioSourcePrefab = {"Sound", [](SceneObject& sound) { sound.Add<AudioSource>(); }};
    audio.soundLibrary = root.GetWorld().Service<Assets>().Get<game::SoundLibrary>("data/sounds.json");
}

/// The record is written at once, so the save store comes with what tells the player that it cannot be.
void AddSaveManager(SceneObject& root) {
    SceneObject& object = root.AddChild("SaveManager");
    object.Add<game::SaveManager>();
    SceneObject& canvas = AddCanvas(object, "SavingCanvas", order::kNoAdNotice);
    SceneObject& notice = AddBox(canvas, "SavingNotice", {{0, -124}, {600, 84}, anchor::kTop});
    notice.Add<Image>(Sprite{"ui/notice"});
    auto& saving = object.Add<game::SavingNotice>();
    saving.notice = notice;
    saving.troubleIcon = Sprite{"icons/cancel"};
    saving.mendedIcon = Sprite{"icons/check"};
    saving.icon = AddIcon(notice, "icons/cancel", {{48, 0}, {56, 56}, anchor::kLeft});
    saving.label = AddLabel(notice, "", 27, {{32, 0}, {500, 50}});
    notice.SetActive(false);
}

}  // namespace

void BuildStartScene(SceneObject& root) {
    // First, because the others read the record when they are created.
    AddSaveManager(root);
    AddAudioManager(root);
    AddAdManager(root);
    AddShop(root);

    AddLoadingPanel(root).Object().SetActive(true);
}

}  // namespace content
