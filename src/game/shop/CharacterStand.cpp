/*
 * Runs a stand from the save record: RefreshState turns ownership and the equipped id into icon,
 * collider, figure and label. A player entering a locked stand's trigger starts the warm-up on
 * GameManager, which is handed two callbacks; completion counts a video and, once enough are
 * counted, unlocks and equips, while cancelling only resets the stand. _unlocking spans that time,
 * so a second entry does not start another. allStands lets a change of character refresh every
 * stand.
 */
#include "game/shop/CharacterStand.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/storage/SaveTogether.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/level/Tags.h"
#include "game/player/PlayerActionMaster.h"
#include "game/save/SaveManager.h"
#include "game/shop/ShopManagerScript.h"
#include "game/shop/ShopTab.h"
#include "game/sound/AudioManager.h"

namespace game {

void CharacterStand::OnCreate() {
    allStands.emplace_back(this);
    _collider = Object().Get<engine::Collider>();
}

void CharacterStand::OnDestroy() {
    std::erase(allStands, this);
}

void CharacterStand::OnStart() {
    lockedIcon = Object().Child(kLockIconChild);
    RefreshState();
}

bool CharacterStand::IsOwned() const {
    // Character 1 is owned without any entry in the save.
    return characterId == 1 || ListsId(CurrentSave().unlockedCharacters, characterId);
}

void CharacterStand::RefreshState() {
    if (!SaveManager::Instance) return;
    _unlocked = IsOwned();
    SetActive(lockedIcon, !_unlocked);
    if (_collider) _collider->SetEnabled(!_unlocked);
    SetActive(standVisualRoot, characterId != CurrentSave().selectedCharacterId);

    if (!rewardedstatus) return;
    rewardedstatus->SetText(GetRewardedStatusText());
    SetActive(rewardedstatus, !rewardedstatus->GetText().empty());
    rewardedstatus->color = ShopTab::kYellow;
}

void CharacterStand::RefreshAll() {
    for (const auto& stand : allStands) stand->RefreshState();
}

std::string CharacterStand::GetRewardedStatusText() const {
    if (!SaveManager::Instance || IsOwned() || characterId == CurrentSave().selectedCharacterId) return {};
    // With 3 needed and 1 watched, this gives "Watch 2 more to unlock"; a count already reached
    // gives an empty text, and RefreshState then hides the label.
    const std::int64_t left = VideosLeft(GetAdsRequired(), SaveManager::Instance->GetWatchedAds(characterId));
    return left > 0 ? fmt::format("Watch {} more to unlock", left) : std::string{};
}

int CharacterStand::GetAdsRequired() const {
    const auto& shop = ShopManagerScript::Instance;
    if (GameManager::Instance && shop && shop->characterInfo) {
        for (const auto& record : shop->characterInfo->characters) {
            if (record.characterId == characterId && record.adsToUnlock >= 1) return record.adsToUnlock;
        }
    }
    // Reached without a catalogue, without a matching record or with a catalogue count below 1;
    // the result is at least 1.
    return std::max(1, defaultAdsRequired);
}

void CharacterStand::OnUpdate(float dt) {
    constexpr float kLeastOffsetSquared = 0.001f;
    if (!facePlayer || !GameManager::Instance || !GameManager::Instance->playerActionMaster) return;
    const engine::Vec3 player = GameManager::Instance->playerActionMaster->Object().Position();
    const engine::Vec3 offset = engine::Flattened(player - Object().Position());
    if (engine::LengthSquared(offset) <= kLeastOffsetSquared) return;

    const engine::Quat current = Object().Rotation();
    engine::Quat target = engine::LookRotation(offset);
    if (glm::dot(current, target) < 0) target = -target;  // The same rotation, the short way round.
    // At 60 frames a second and speed 8, each frame covers about 0.13 of the remaining turn. The
    // clamp keeps a long frame from overshooting, and the result is normalized because a lerp
    // between two rotations falls short of unit length.
    Object().SetRotation(glm::normalize(glm::lerp(current, target, engine::Clamp01(dt * faceLerpSpeed))));
}

void CharacterStand::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer || _unlocking) return;
    // The character can have been bought in the shop since the last refresh, so _unlocked is
    // brought up to date before it decides between equipping and the countdown.
    RefreshState();
    if (_unlocked) return SetActiveCharacter();

    _unlocking = true;
    if (!GameManager::Instance) return;
    std::optional<float> duration;
    if (rewardWarmupDurationOverride > 0) duration = rewardWarmupDurationOverride;
    GameManager::Instance->StartRewardedWarmup({*this, &CharacterStand::OnRewardedComplete},
                                               {*this, &CharacterStand::OnRewardCancelled}, duration);
}

void CharacterStand::OnTriggerExit(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer) return;
    _unlocking = false;
    if (GameManager::Instance) GameManager::Instance->CancelRewardedWarmup(true);
    RefreshState();
}

void CharacterStand::OnDisable() {
    // Only a stand with its own countdown under way cancels, so disabling another stand leaves
    // that countdown running.
    if (_unlocking && GameManager::Instance) GameManager::Instance->CancelRewardedWarmup(false);
    _unlocking = false;
}

void CharacterStand::OnRewardCancelled() {
    _unlocking = false;
    RefreshState();
}

void CharacterStand::OnRewardedComplete() {
    _unlocking = false;
    if (!SaveManager::Instance) return;
    SaveManager& store = *SaveManager::Instance;
    // The video that completes the count and the unlock that it pays for are stored in one write.
    const engine::SaveTogether together{GetWorld()};
    store.IncrementWatchedAds(characterId);
    // The count is read back after the increment, so the video just watched is included.
    if (store.GetWatchedAds(characterId) < GetAdsRequired()) return RefreshState();

    AddIdOnce(CurrentSave().unlockedCharacters, characterId);
    store.SaveGame();
    SetActiveCharacter();
}

void CharacterStand::SetActiveCharacter() {
    if (!SaveManager::Instance) return;
    CurrentSave().selectedCharacterId = characterId;
    SaveManager::Instance->SaveGame();
    if (const auto& skins = PlayerObjectsToenable::playerObjectsToenable)
        skins->ActiveObjects(characterId - 1);
    // Every stand, not just this one: the one equipped before must show its figure again.
    RefreshAll();
    PlayEffect("CashRegister");
}

}  // namespace game
