/*
 * Brings a level up: loads the save into its base lists, hides the labels and buttons that show
 * only at times, and enables the player once a name is known. EnablePlayer may run more than once,
 * but only the first pose it finds becomes the home. The rest picks the weapon's picture, asks for
 * a save and keeps the list of the player's bases.
 */
#include "game/level/GameManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/PlayerNameSetup.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

/// The list position of an item id, which may be any number in a loaded record.
int IndexOf(std::int32_t id) {
    // Ids count from 1, so id 3 is position 2. A plain subtraction would overflow on the lowest
    // number; here it stays negative, which setweaponimage treats as unknown.
    return engine::SaturatingAdd(id, -1);
}

}  // namespace

void GameManager::OnCreate() {
    PauseGame = false;
    Instance = this;
    RequestSmallBanners();
}

void GameManager::OnStart() {
    // Loading comes first, because the money label and the name check below read the current save.
    FindBases();
    UpdateMoneyUI();
    SetActive(moneyDeductText, false);
    SetActive(buyButton, false);
    SetActive(allBasesFullText, false);
    SetActive(sellButton, false);
    DebugBaseSlots();
    AudioManager::Instance->PlayMusic(kMusic, true);
    playerUtilityScript = GetWorld().Find<PlayerUtilityScript>();
    playerNameSetup = GetWorld().Find<PlayerNameSetup>();

    auto& preferences = GetWorld().Service<engine::PreferenceStore>();
    // The name may be in the preferences or in the save. When it is in neither, the name panel
    // opens and this method returns with the player not yet enabled. When only the save has it, it
    // is copied to the preferences, where the next start finds it.
    if (!preferences.Has(PlayerNameSetup::PlayerNameKey)) {
        if (CurrentSave().playerName.empty()) {
            engine::log::Info("Player name not found, showing name panel.");
            if (playerNameSetup) playerNameSetup->StartPlayerName();
            return;
        }
        preferences.SetString(PlayerNameSetup::PlayerNameKey, CurrentSave().playerName);
        preferences.Save();
    }
    engine::log::Info("Player name found, enabling player.");
    EnablePlayer();
}

void GameManager::FindBases() {
    // LoadGame takes no arguments, so the save manager needs this level's lists beforehand.
    SaveManager::Instance->SetBases(playerBases, enemyBases);
    SaveManager::Instance->LoadGame();
}

void GameManager::EnablePlayer() {
    const GameSaveData& save = CurrentSave();
    SetActive(pauseButton, true);
    SetActive(coinsBar, true);
    engine::log::Info("{}. currencharcter index", save.selectedCharacterId);
    SetActive(mainCamera, true);
    if (const auto& skins = PlayerObjectsToenable::playerObjectsToenable) {
        skins->ActiveObjects(IndexOf(save.selectedCharacterId));
    }
    playerActionMaster = GetWorld().Find<PlayerActionMaster>();
    if (playerActionMaster) {
        // On a later call the player may have walked off. The home pose then stays as first noted,
        // and the two fields below are filled from it again.
        NoteHomePose(*playerActionMaster);
        playerpos = homePose->position;
        playereular = engine::ToEuler(homePose->rotation);
    }
    SetActive(playercontroller, true);
    SetActive(PlayerWeaponHolder, true);
    SetActive(shopbuttoningameplay, true);
    setweaponimage(IndexOf(save.specialWeaponKey));
}

void GameManager::NoteHomePose(const PlayerActionMaster& player) {
    if (!homePose) homePose = player.Object().WorldPose();
}

void GameManager::HandOverToPlayer() {
    // This has to run first, since it finds the player whose controls are shown next.
    EnablePlayer();
    if (playerActionMaster) SetActive(playerActionMaster->PlayerControlers, true);
    SetActive(backhomeBUtton, true);
}

void GameManager::setweaponimage(int index) {
    if (!weaponImage || weaponSprites.empty()) return;
    // With three sprites, 0 to 2 are known, while -1 and 3 fall back to sprite 0, which exists
    // because an empty list has already returned.
    const bool known = index >= 0 && index < std::ssize(weaponSprites);
    weaponImage->sprite = weaponSprites[known ? static_cast<std::size_t>(index) : 0];
}

void GameManager::DebugBaseSlots() const {
    std::ptrdiff_t total = 0;
    for (const auto& base : *playerBases) {
        if (!base) continue;
        const auto empty =
            std::ranges::count_if(base->slots, [](const auto& slot) { return slot && !slot->isFilled; });
        engine::log::Info("Base: {} has {} empty slots.", base->Object().name, empty);
        total += empty;
    }
    engine::log::Info("Total Bases: {}", playerBases->size());
    engine::log::Info("Total Empty Slots: {}", total);
}

void GameManager::OnGameStateChanged() {
    SaveManager::Instance->SaveGame();
}

BaseController* GameManager::GetPlayerBaseWithFreeSlot() const {
    // The first base in list order wins. Null entries are skipped, and the result is null when no
    // base has room.
    for (const auto& base : *playerBases) {
        if (base && base->HasFreeSlot()) return base.Get();
    }
    return nullptr;
}

void GameManager::RegisterNewPlayerBase(BaseController* newBase) {
    const engine::Ref<BaseController> added{newBase};
    // A null base or one already in the list changes nothing, so a base registered twice is not
    // counted twice.
    if (added && std::ranges::count(*playerBases, added) == 0) playerBases->push_back(added);
}

}  // namespace game
