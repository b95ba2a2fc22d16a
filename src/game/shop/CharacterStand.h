#pragma once

#include <string>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows one character in a level. Walking into a locked stand starts the countdown to a rewarded video, and
/// the last video needed unlocks and equips the character. Every scene reference is optional.
class CharacterStand final : public engine::Component, public engine::ContactListener {
public:
    static constexpr int kLockIconChild = 1;

    /// In the order of their creation.
    static inline std::vector<engine::Ref<CharacterStand>> allStands;

    int characterId = 1;
    bool facePlayer = true;
    float faceLerpSpeed = 8;  ///< Per second.
    engine::Ref<engine::Text> rewardedstatus;
    int defaultAdsRequired = 1;              ///< For a character that the catalogue gives no count.
    float rewardWarmupDurationOverride = 0;  ///< Seconds; 0 or less leaves the countdown to the level.
    engine::Ref<engine::SceneObject> standVisualRoot;  ///< The figure, hidden while it is the player's.
    engine::Ref<engine::SceneObject> lockedIcon;       ///< The child `kLockIconChild`, from the first frame.

    /// Brings icon, collider, figure and label in line with the save record.
    void RefreshState();
    static void RefreshAll();
    /// Equips this stand's character.
    void SetActiveCharacter();

    std::string GetRewardedStatusText() const;
    int GetAdsRequired() const;
    void OnRewardedComplete();
    void OnRewardCancelled();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsOwned() const;

    bool _unlocked = false;   ///< As of the last refresh.
    bool _unlocking = false;  ///< This stand's countdown or video is under way.
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
