#pragma once

#include "game/ads/AdTrigger.h"

namespace game {

/// Shows the banner whenever it is enabled, and leaves it up.
class BannerAdz final : public AdTrigger {
    void ShowAd() override { mediation->ShowSmallBanner(); }
};

}  // namespace game
