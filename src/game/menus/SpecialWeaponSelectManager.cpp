/*
 * Runs the special weapon screen on top of SelectionScreen, together with a turning preview.
 * OnStart takes the shop manager's catalogue, derives the unlock flags and opens at the saved key.
 * Selecting stores the weapon's id and names the character selection as the next scene. Each
 * frame, ReadDrag feeds UpdateDragRotate, which turns characterRoot and lets it coast after
 * release, while a routine that lives from enable to disable changes the preview's skin.
 */
#include "game/menus/SpecialWeaponSelectManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveTogether.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRequests.h"
#include "game/ads/FreeCoins.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "game/shop/ShopManagerScript.h"
#include "game/sound/AudioManager.h"

namespace game {

namespace {

constexpr float kPixelsPerMouseUnit = 10;
// Keeps UpdateDragRotate from dividing by a delta of 0.
constexpr float kShortestFrame = 0.0001f;  ///< Seconds.

bool IsListedAsOwned(int weaponId) {
    return SaveManager::Instance && ListsId(CurrentSave().unlockedSpecialWeapons, weaponId);
}

}  // namespace

void SpecialWeaponSelectManager::OnStart() {
    weaponsInfo = ShopManagerScript::Instance ? ShopManagerScript::Instance->specialweaponsInfo : nullptr;
    if (!weaponsInfo || weaponsInfo->weapons.empty())
        return engine::log::Warning("[SpecialWeaponSelectManager] Assign SpecialWeaponInfo in inspector.");

    auto& records = weaponsInfo->weapons;
    int key = SaveManager::Instance ? CurrentSave().specialWeaponKey : 1;
    if (key <= 0) key = ItemId(records.front().weaponId, 0);
    // The key is read as a position counted from 1: with 5 records, 3 opens index 2 and 9 opens
    // index 4.
    currentIndex = std::min(key, static_cast<int>(records.size())) - 1;

    for (int index = 0; auto& record : records) {
        const int id = ItemId(record.weaponId, index++);
        // IsOwned learns of a weapon unlocked by default only through this flag, so it is set
        // before ShowWeapon.
        record.RuntimeUnlocked = record.unlockedByDefault || IsListedAsOwned(id);
    }
    ShowWeapon(currentIndex);
    ShowBalance();
}

void SpecialWeaponSelectManager::OnClick_Select() {
    if (!Current()) return;
    CurrentSave().specialWeaponKey = CurrentId();
    CurrentSave().scenename = scenes::kCharacterSelection;
    SaveManager::Instance->SaveGame();
    SetActive(LoadingScreen, true);
    PlayButtonClick();
}

void SpecialWeaponSelectManager::FreeCoinsRewarded() {
    RequestRewardedVideo({*this, &SpecialWeaponSelectManager::FreeCoinsRewardedEvent});
}

void SpecialWeaponSelectManager::FreeCoinsRewardedEvent() {
    AddToBalance(kFreeCoins);
    SaveManager::Instance->SaveGame();
    ShowBalance();
}

void SpecialWeaponSelectManager::UnlockWeaponByRewardedVideo() {
    if (!weaponsInfo) return;
    PlayButtonClick();
    RequestRewardedVideo({*this, &SpecialWeaponSelectManager::UnlockWeaponByRewardedVideoEvent});
}

void SpecialWeaponSelectManager::UnlockWeaponByRewardedVideoEvent() {
    // The video that completes the count and the unlock that it pays for are stored in one write.
    const engine::SaveTogether together{GetWorld()};
    const auto videosLeft = CountVideo();
    if (!videosLeft || *videosLeft > 0) return;

    Unlock();
    CurrentSave().specialWeaponKey = CurrentId();
    // UnlockWeapon leaves saving to its caller, so the unlock and the selection are stored here.
    SaveManager::Instance->SaveGame();
    UpdateUI();
}

void SpecialWeaponSelectManager::UnlockWeapon(SpecialWeaponInfo::WeaponData& record, int weaponId) {
    record.RuntimeUnlocked = true;
    AddIdOnce(CurrentSave().unlockedSpecialWeapons, weaponId);
}

void SpecialWeaponSelectManager::UpdateDragRotate() {
    if (!characterRoot) return;

    const float dt = GetTime().delta;
    const float delta = ReadDrag();
    // Turns this frame's pixels into a speed: 10 pixels at 0.2 degrees each in 0.02 s give -100
    // degrees per second. A finger held still gives 0 and stops the spin; after release the last
    // speed stays and the preview coasts.
    if (dragging) currentVelocity = -(delta * rotateSensitivity) / std::max(dt, kShortestFrame);
    // Such a frame takes off 8 * 0.02 = 16%, which leaves -84 and a turn of -1.68 degrees. Without
    // the clamp, a frame longer than 0.125 s would reverse the spin.
    currentVelocity -= currentVelocity * engine::Clamp01(rotateDamping * dt);
    const engine::Quat turn = engine::AroundAxis(engine::kUp, dt * currentVelocity);
    // Multiplying on the left turns about kUp itself, not the object's own tilted axis.
    // Normalizing stops rounding errors from piling up over many frames.
    characterRoot->SetRotation(glm::normalize(turn * characterRoot->Rotation()));
}

float SpecialWeaponSelectManager::ReadDrag() {
    using engine::TouchPhase;

    const auto& input = GetWorld().Use<engine::Input>();
    if (const auto touch = input.FirstTouch()) {
        if (touch->phase == TouchPhase::Began) dragging = true;
        if (touch->phase == TouchPhase::Ended) dragging = false;
        return touch->phase == TouchPhase::Moved ? touch->delta.x : 0;
    }
    if (input.MouseDown()) dragging = true;
    if (input.MouseUp()) dragging = false;
    // Scaled to pixels so that rotateSensitivity serves the mouse and the finger alike.
    return input.MouseHeld() ? input.MouseAxis().x * kPixelsPerMouseUnit : 0;
}

void SpecialWeaponSelectManager::StartActivateLoop() {
    // A second call would otherwise leave two loops changing the skin.
    StopActivateLoop();
    activateLoopRoutine = StartRoutine(CoActivateLoop());
}

engine::Routine SpecialWeaponSelectManager::CoActivateLoop() {
    for (int skin = 0;;) {
        // Looked up anew in each round, so the loop copes with skins that appear late or go away,
        // and just waits while there are none. With 3 objects, skin runs 0, 1, 2, 0.
        PlayerObjectsToenable* skins = PlayerObjectsToenable::playerObjectsToenable.Get();
        if (skins && !skins->objectstoActive.empty()) {
            skins->ActiveObjects(skin);
            skin = (skin + 1) % static_cast<int>(skins->objectstoActive.size());
        }
        co_await engine::Seconds{activateDelay};
    }
}

int SpecialWeaponSelectManager::ModelCount() const {
    // A count of 0 without weapons keeps ShowItem from calling ModelAt, which dereferences it.
    return weapons ? weapons->ChildCount() : 0;
}

engine::Ref<engine::SceneObject> SpecialWeaponSelectManager::ModelAt(int index) const {
    return weapons->Child(index);
}

SpecialWeaponInfo::WeaponData* SpecialWeaponSelectManager::Current() const {
    return weaponsInfo ? RecordAt(weaponsInfo->weapons, currentIndex) : nullptr;
}

bool SpecialWeaponSelectManager::IsOwned() const {
    return Current()->RuntimeUnlocked || IsListedAsOwned(CurrentId());
}

int SpecialWeaponSelectManager::WatchedVideos() const {
    return SaveManager::Instance->GetWatchedSpecialWeaponAds(CurrentId());
}

void SpecialWeaponSelectManager::AddWatchedVideo() {
    SaveManager::Instance->IncrementWatchedSpecialWeaponAds(CurrentId());
}

}  // namespace game
