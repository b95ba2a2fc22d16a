#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "game/ads/RemoteValues.h"

namespace services {
class BannerView;
class FullScreenAd;
class MediationNetwork;
class SecondNetwork;
class SecondNetworkAd;
struct AdLoadResult;
}  // namespace services

namespace game {

class Ads_Manager;

/// One piece of the ad manager, and what all the pieces need from it.
class AdSlot : public engine::Tracked {
public:
    explicit AdSlot(Ads_Manager& manager) : manager(manager) {}

protected:
    services::MediationNetwork& Mediation() const;
    services::SecondNetwork& SecondNet() const;
    const RemoteValues& Switches() const;
    engine::DateTime Now() const;
    bool IsOnline() const;
    /// The second network is up, and the device has the memory for it.
    bool CanUseSecondNet() const;

    /// Seconds to wait after that many failed loads in a row: 2, 4, ... 64.
    static float RetryDelay(int attempt);
    /// Logs the paid events of `ad`, which is called `kind` there.
    void LogPaymentsOf(services::SecondNetworkAd& ad, std::string_view kind);

    Ads_Manager& manager;
};

}  // namespace game
