/*
 * Answers the level's buttons: pausing, leaving for another scene, passing weapon presses on to
 * the player, and jumping the player home. Every way out ends in LeaveFor, which raises the
 * leaving flag, saves and shows the loading panel. Once that flag is up, further ways out and new
 * pauses are refused.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "game/level/GameManager.h"
#include "game/level/LoadingScreen.h"
#include "game/level/SceneNames.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "game/player/locomotion/BasicBehaviour.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

void GameManager::PauseButtonClicked() {
    // Stopping time now would hold the loading screen for good.
    if (!leaving) SetPaused(true);
}

void GameManager::ResumeButtonClicked() {
    SetPaused(false);
}

// Pausing sets the time scale to 0 and resuming sets it to 1, whatever it was before.
void GameManager::SetPaused(bool paused) {
    SetActive(PausePanel, paused);
    GetWorld().SetTimeScale(paused ? 0 : 1);
    PlayButtonClick();
}

void GameManager::Restart() {
    LeaveFor(GetWorld().SceneName());
}

void GameManager::HomeButtonClicked() {
    LeaveFor(scenes::kMainMenu);
}

void GameManager::FisingModeClick() {
    SwitchMode(scenes::kFishingLevel);
}

void GameManager::GizmitModeClick() {
    SwitchMode(scenes::kDayLevel);
}

void GameManager::SwitchMode(const std::string& scene) {
    // LeaveFor would turn a second press away too, but only after the mode had been overwritten.
    // The save would then name one scene as its mode and another as the scene to enter.
    if (leaving) return;
    CurrentSave().modeType = scene;
    LeaveFor(scene);
}

void GameManager::LeaveFor(const std::string& scene) {
    // The exchange raises the flag and gives its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(leaving, true)) return;
    // This has to come before the save, so that the stored record names the scene being entered.
    CurrentSave().scenename = scene;
    SaveManager::Instance->SaveGame();
    SetActive(loadingPanel, true);
    // The level plays on behind the panel, where cash can still be collected.
    if (auto* screen = loadingPanel ? loadingPanel->GetInChildren<LoadingScreen>() : nullptr) {
        // This later save takes in what has changed since the one above.
        screen->onLeavingScene.Add(*this, &GameManager::OnGameStateChanged);
    }
    // When the player leaves from the pause panel the time scale is still 0, which would hold up
    // the loading screen.
    GetWorld().SetTimeScale(1);
    PlayButtonClick();
}

void GameManager::ToggleBaseBall() {
    if (playerActionMaster) playerActionMaster->ToggleBaseBall();
}

void GameManager::ToggleSlapHand() {
    if (playerActionMaster) playerActionMaster->ToggleSlapHand();
}

void GameManager::ToggleFishingRod() {
    if (playerActionMaster) playerActionMaster->ToggleFishingRod();
}

void GameManager::ToggleSpecialWeapon() {
    if (playerActionMaster) playerActionMaster->ToggleSpecialWeapon();
}

void GameManager::TriggerBaseBall() {
    if (playerActionMaster) playerActionMaster->TriggerBaseBallAnim();
}

void GameManager::TriggerSlapHand() {
    if (playerActionMaster) playerActionMaster->TriggerSlapHandAnim();
}

void GameManager::TriggerspecialWeapon() {
    if (playerActionMaster) playerActionMaster->TriggerSpecialWeaponAnim();
}

void GameManager::OnSnapToHome() {
    if (!playerActionMaster) return;
    PlayButtonClick();
    SnapPlayerToBase();
}

void GameManager::SnapPlayerToBase() {
    // EnablePlayer fills in both fields when it finds the player. Without a player, JumpPlayerTo
    // returns before it uses them.
    JumpPlayerTo({playerpos, engine::FromEuler(playereular)});
}

void GameManager::JumpPlayerTo(const engine::Pose& pose) {
    if (!playerActionMaster) return;
    engine::SceneObject& player = playerActionMaster->Object();
    player.SetWorldPose(pose);
    // Standing still, the player turns to where it last ran; that is the way it now faces.
    if (auto* locomotion = player.Get<BasicBehaviour>()) locomotion->SetLastDirection(player.Forward());
    // The follow script is looked for on the camera's parent, and any missing link just skips the
    // snap. It comes last because the camera is to go behind the player's new position and facing.
    const engine::SceneObject* rig = mainCamera ? mainCamera->Object().Parent() : nullptr;
    if (auto* follow = rig ? rig->Get<ThirdPersonCameraPro>() : nullptr) follow->SnapBehindPlayer();
}

void GameManager::PlayStandParticle(const engine::SceneObject* spawn) {
    // A random index needs at least one entry to choose from, so an empty list ends here.
    if (standParticlePrefabs.empty() || !spawn) return;
    auto& pool = GetWorld().Use<engine::Pool>();
    engine::SceneObject* effect =
        pool.Spawn(standParticlePrefabs[GetRandom().IndexIn(standParticlePrefabs)], spawn->WorldPose());
    if (effect && standParticleDespawnTime > 0) pool.ReturnAfter(*effect, standParticleDespawnTime);
}

}  // namespace game
