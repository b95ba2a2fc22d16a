/*
 * Handles the main menu's buttons and shows the balance. Choosing a mode starts a chain through
 * the save record: modeType keeps the mode's scene while scenename names the next scene, first the
 * weapons, until CharacterSelectManager::ModeClicked copies modeType into it. The methods that
 * touch the balance or the mode work on that record, and OnStart needs the save manager to exist.
 */
#include "game/menus/MainMenuScript.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {

void MainMenuScript::OnCreate() {
    Instance = this;
    RequestSmallBanners();
}

void MainMenuScript::OnStart() {
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic("BgMusic", true);
    Updateusercoins();
    if (SaveManager::Instance->ShouldPromptReview()) SaveManager::Instance->MarkReviewRequested();
}

void MainMenuScript::PlayButtonClicked() {
    SetActive(fakeloadingPanel, true);
    SetActive(MainMenuPanel, false);
    SetActive(ModeSelectionpanel, true);
    PlayButtonClick();
}

void MainMenuScript::ModeButtoclicked(const std::string& modeType) {
    // Both names are written before the panel that leads to the next scene is shown.
    CurrentSave().modeType = modeType;
    CurrentSave().scenename = scenes::kWeaponSelection;
    SetActive(LaodingPanel, true);
    PlayButtonClick();
    RequestInterstitial(&RemoteValues::InterOnModeSelection, &RemoteValues::ModeSelectionSecondNet);
    SaveManager::Instance->SaveGame();
}

void MainMenuScript::SettingsButton() {
    PlayButtonClick();
    SetActive(SettingsPanel, true);
}

void MainMenuScript::MarketClicked(const std::string& url) {
    PlayButtonClick();
    GetWorld().Service<engine::Device>().OpenUrl(url);
}

void MainMenuScript::ExitButtonClicked() {
    PlayButtonClick();
    // The closing tween that Noexit plays hides the panel, so it has to be activated again before
    // each opening.
    SetActive(ExitPanel, true);
    PlayTween(kExitOnTweens);
}

void MainMenuScript::Noexit() {
    PlayButtonClick();
    PlayTween(kExitOffTweens);
}

void MainMenuScript::Yesexit() {
    PlayButtonClick();
    GetWorld().RequestQuit();
}

void MainMenuScript::ActiveMainMenuPanel(bool flag) {
    if (flag) SetActive(MainMenuPanel, true);
}

void MainMenuScript::Updatecash(int cash) {
    // Logs the balance before the credit: adding 50 to 200 logs 200.
    engine::log::Info("Updating Cash: {}", CurrentSave().playerMoney);
    AddToBalance(cash);
    SaveManager::Instance->SaveGame();
    Updateusercoins();
}

void MainMenuScript::Updateusercoins() {
    if (Usercoins) Usercoins->SetText(FormatMoney(CurrentSave().playerMoney));
}

// Groups the digits of the full amount, while SelectionScreen::FormatMoney gives a compact form.
std::string MainMenuScript::FormatMoney(std::int64_t value) {
    return engine::text::Grouped(value);
}

void MainMenuScript::PlayTween(std::string_view id) {
    GetWorld().Use<engine::Tweens>().Restart(id);
}

}  // namespace game
