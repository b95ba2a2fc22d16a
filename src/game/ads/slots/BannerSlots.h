#pragma once

#include <string>

#include "game/ads/slots/AdSlot.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdPosition.h"

namespace game {

/// The mediation network's ads that sit beside the game: two banners and the medium rectangle. The banners
/// share one set of events, so each reacts to the other's loads, failures and clicks as well.
class BannerSlots final : public AdSlot {
public:
    using AdSlot::AdSlot;

    // Whether each has loaded, which says nothing of whether it is visible.
    bool isBannerShowing = false;
    bool isBanner2Showing = false;
    bool isMRecShowing = false;

    void InitializeSmallBanner();
    void LoadSmallBanner();
    void ShowSmallBanner();
    void HideSmallBanner();
    void ResetBannerPos(int pos);

    void InitializeSmallBanner2();
    void LoadSmallBanner2();
    void ShowSmallBanner2();
    void HideSmallBanner2();
    void ResetBanner2Pos(int pos);

    void InitializeMediumBanner();
    void LoadMediumBanner();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(int pos);

private:
    /// Keeps `isLoaded` in step with the events of `format`. `showOnLoad` is optional.
    void Listen(services::AdFormat format, bool& isLoaded, void (BannerSlots::*showOnLoad)());
    void CreateAdaptiveBanner(const std::string& unit, services::AdPosition position);
    void ShowAt(const std::string& unit, int pos);
    bool CanShowBanner2() const;
};

}  // namespace game
