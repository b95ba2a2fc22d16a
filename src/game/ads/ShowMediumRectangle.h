#pragma once

#include "game/ads/AdTrigger.h"

namespace game {

/// Shows the medium rectangle for as long as it is enabled.
class ShowMediumRectangle final : public AdTrigger {
    void ShowAd() override { mediation->ShowMediumBanner(); }

    void OnDisable() override {
        if (mediation) mediation->HideMediumBanner();
    }
};

}  // namespace game
