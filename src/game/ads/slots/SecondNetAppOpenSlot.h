#pragma once

#include <memory>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/ads/slots/AdSlot.h"

namespace game {

/// One of the second network's two app-open ads.
class SecondNetAppOpenSlot final : public AdSlot {
public:
    /// What tells the two apart.
    struct Identity {
        const char* suffix;  ///< Follows "Ad" in the log.
        bool RemoteValues::*allowed;
        bool RemoteValues::*showFirst;  ///< The first ad shows as soon as it has loaded.
        bool* firstOpen;
        double timeout;  ///< Seconds for which a loaded ad may be shown.
    };

    SecondNetAppOpenSlot(Ads_Manager& manager, Identity identity);
    ~SecondNetAppOpenSlot();

    void LoadSecondNetAppOpenAd();
    void LoadSecondNetOpenAd(const std::string& id);
    void ShowSecondNetAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;

private:
    bool IsAllowed() const;
    void OnLoadDone(services::AdLoadResult& result);
    void Listen();
    void Log(std::string_view news) const;

    Identity identity;
    std::unique_ptr<services::FullScreenAd> appOpenAd;
    engine::DateTime appOpenExpireTime;
};

}  // namespace game
