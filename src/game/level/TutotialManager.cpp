/*
 * Plays the intro cut-scene for a save record that has not seen it, and otherwise hands control
 * over and switches itself off. The end is handled by OnIntroStopped, subscribed to the cut-scene
 * player's stop event while this component is enabled. That step raises OnShowNamePanel, on which
 * PlayerNameSetup may ask for a name and, once it is confirmed, hand over control.
 */
#include "game/level/TutotialManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/tween/CutscenePlayer.h"
#include "game/ads/Ads_Manager.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

constexpr float kMusicVolumeInIntro = 0.3f;

void SetMusicVolumeIfOn(float volume) {
    // With any other status the volume is left alone, both when the intro lowers it and when its
    // end restores it.
    if (CurrentSave().GameMusicStatus == 1) AudioManager::Instance->musicVolume = volume;
}

void MarkIntroSeen() {
    CurrentSave().isTutotial = false;
    SaveManager::Instance->SaveGame();
}

void ShowSkipButton(bool shown) {
    if (GameManager::Instance) SetActive(GameManager::Instance->skipButton, shown);
}

}  // namespace

void TutotialManager::OnEnable() {
    engine::log::Info("Subscribed to the cut-scene player's stop event.");
    if (cutscene) cutscene->onStopped.Add(*this, &TutotialManager::OnIntroStopped);
}

void TutotialManager::OnDisable() {
    engine::log::Info("Unsubscribed from the cut-scene player's stop event.");
    if (cutscene) cutscene->onStopped.Remove(*this);
}

void TutotialManager::OnStart() {
    if (!CurrentSave().isTutotial) {
        engine::log::Info("Here");
        if (GameManager::Instance) GameManager::Instance->HandOverToPlayer();
        return Object().SetActive(false);
    }
    SetMusicVolumeIfOn(kMusicVolumeInIntro);
    engine::log::Info("{}", engine::text::Bool(CurrentSave().isTutotial));
    StartTutotial();
    // At once, so that a run which ends during the intro does not see it again.
    MarkIntroSeen();
}

void TutotialManager::StartTutotial() {
    // The first child is switched on before playback, so it is already active when the cut-scene
    // begins.
    if (engine::SceneObject* stage = Object().Child(0)) stage->SetActive(true);
    if (cutscene) cutscene->Play();
}

void TutotialManager::OnIntroStopped() {
    // Undoes the lowering done in OnStart.
    SetMusicVolumeIfOn(1);
    if (virtualCamera) virtualCamera->priority = kCameraPriorityAfterIntro;
    OnShowNamePanel.Raise();
    MarkIntroSeen();
    ShowSkipButton(false);
    engine::log::Info("value of tutorial{}", engine::text::Bool(CurrentSave().isTutotial));
}

void TutotialManager::ActiveSkipBUtton() {
    ShowSkipButton(true);
}

void TutotialManager::SkipBUttonClicked() {
    PlayButtonClick();
    if (cutscene) cutscene->Stop();
    // OnIntroStopped hides the button as well, but this also covers a scene with no cut-scene set.
    ShowSkipButton(false);
    if (Ads_Manager::instance) Ads_Manager::instance->ShowInterstitial();
}

}  // namespace game
