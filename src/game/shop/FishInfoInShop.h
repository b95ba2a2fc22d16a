#pragma once

#include <memory>

#include "game/shop/FishingRodInfo.h"
#include "game/shop/ShopTab.h"

namespace engine {
class VideoPlayer;
}

namespace game {

/// The shop's fishing-rod page, with a preview that plays while it is shown. An equipped rod is used from the
/// next cast on.
class FishInfoInShop final : public ShopTab {
public:
    std::shared_ptr<FishingRodInfo> rodInfo;        ///< The catalogue in use, from the page's start.
    std::shared_ptr<FishingRodInfo> rodInfoSource;  ///< When set, used instead of the shop manager's.
    Labels rodStatus;                               ///< In the catalogue's order.
    Label rewardedStatusText;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    FishInfoInShop();

    void SelectRod(int uiId);
    void BuyRod(int uiId) { Buy(uiId); }
    void UnlockRodByRewardedVideo() { RequestVideo(); }
    void UnlockRodByRewardedVideoEvent() { CountVideo(); }

    void UpdateTextStatusofRods() { RebuildLabels(); }
    /// `idx` is the rod's position.
    void UpdateRewardedStatus(int idx, const FishingRodInfo::RodData& info);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    FishingRodInfo::RodData* ItemAt(int index) const override;
    const Labels& StatusLabels() const override { return rodStatus; }
    void UpdateRewardedStatusAt(int index) override { UpdateRewardedStatus(index, *ItemAt(index)); }
};

}  // namespace game
