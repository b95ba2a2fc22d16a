#pragma once

#include <memory>
#include <string>

#include "game/ads/AdEnums.h"
#include "game/ads/slots/AdSlot.h"
#include "services/ads/AdPosition.h"

namespace game {

/// The second network's banner. A view that failed to load is kept, and not asked for again.
class SecondNetBannerSlot final : public AdSlot {
public:
    explicit SecondNetBannerSlot(Ads_Manager& manager);
    ~SecondNetBannerSlot();

    services::BannerShape bannerSize = services::BannerShape::Standard;
    services::BannerEdge SecondNetBannerPos = services::BannerEdge::Top;

    /// These ignore a value out of range. A held banner does not move until it is next shown.
    void SetBannerSize(BannerSize size);
    void SetBannerPos(int pos);

    void LoadSecondNetSmallBanner();
    void LoadSecondNetBannerAd(const std::string& id);
    void ShowSecondNetSmallBanner(int position);
    void ShowSecondNetSmallBanner();
    void HideSecondNetSmallBanner();
    void DestroyBannerAd();
    bool IsBannerAdAvailable() const { return banner != nullptr; }

private:
    bool CanShow() const;
    void Listen();

    std::unique_ptr<services::BannerView> banner;
};

}  // namespace game
