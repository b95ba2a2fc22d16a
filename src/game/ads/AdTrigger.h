#pragma once

#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/Connection.h"

namespace game {

/// Asks for an ad each time it is enabled, provided that there is an ad manager and ads can be had.
class AdTrigger : public engine::Component {
protected:
    engine::Ref<Ads_Manager> mediation;

private:
    virtual void ShowAd() = 0;

    void OnCreate() override { mediation = GetWorld().Find<Ads_Manager>(); }

    void OnEnable() override {
        if (mediation && IsOnlineForAds(GetWorld())) ShowAd();
    }
};

}  // namespace game
