/*
 * Gives the ad slots shared access to the networks, the clock and the remote switches, all reached
 * through the manager, which must outlive its slots.
 */
#include "game/ads/slots/AdSlot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/Connection.h"
#include "services/ads/MediationNetwork.h"
#include "services/ads/SecondNetwork.h"

namespace game {

services::MediationNetwork& AdSlot::Mediation() const {
    return manager.GetWorld().Service<services::MediationNetwork>();
}

services::SecondNetwork& AdSlot::SecondNet() const {
    return manager.GetWorld().Service<services::SecondNetwork>();
}

const RemoteValues& AdSlot::Switches() const {
    return manager.Switches();
}

engine::DateTime AdSlot::Now() const {
    return manager.GetWorld().Service<engine::WallClock>().Now();
}

bool AdSlot::IsOnline() const {
    return IsOnlineForAds(manager.GetWorld());
}

bool AdSlot::CanUseSecondNet() const {
    return manager.isSecondNetInitialized && Ads_Manager::adsStatus == AdType::Ads;
}

float AdSlot::RetryDelay(int attempt) {
    constexpr int kMostDoublings = 6;
    // Capping the exponent limits the wait and keeps the shift in range: attempt 3 gives 8
    // seconds, attempt 9 gives 64. The count must not be negative.
    return static_cast<float>(1 << std::min(kMostDoublings, attempt));
}

void AdSlot::LogPaymentsOf(services::SecondNetworkAd& ad, std::string_view kind) {
    // The handler keeps its own copy of `kind`, because the viewed text may be gone when a payment
    // arrives.
    ad.paid.Add(*this, [kind = std::string{kind}](const services::Payment& payment) {
        engine::log::Info("{} received a paid event. (currency: {}, value: {}", kind, payment.currency,
                          payment.value);
    });
}

}  // namespace game
