#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdPosition.h"

namespace services {

/// The wishes that go with a load. The game has none.
struct AdRequest {};

/// What one showing of an ad of the second network earned.
struct Payment {
    std::string currency;
    std::int64_t value = 0;  ///< Millionths of the currency.
};

/// An ad of the second network. It leaves the screen when it is destroyed, which its own listeners may do.
class SecondNetworkAd : public engine::Tracked {
public:
    virtual ~SecondNetworkAd() = default;

    engine::Event<> opened;  ///< It, or what a click on it led to, has taken the screen.
    engine::Event<> closed;
    engine::Event<> impressionRecorded;
    engine::Event<> clicked;
    engine::Event<const Payment&> paid;
};

/// Visible from the moment it has loaded, unless it was hidden.
class BannerView : public SecondNetworkAd {
public:
    engine::Event<> loaded;
    engine::Event<const std::string& /*message*/> loadFailed;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MoveTo(BannerEdge edge) = 0;
};

/// A loaded interstitial or app-open ad, good for one showing.
class FullScreenAd : public SecondNetworkAd {
public:
    engine::Event<const std::string& /*message*/> showFailed;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

/// The end of a load: an error, or an ad for the listener to take, or neither.
struct AdLoadResult {
    std::optional<std::string> error;
    std::unique_ptr<FullScreenAd> ad;
};

/// One source of the second network's ads.
struct AdapterStatus {
    std::string name;
    std::string description;
    bool ready = false;
};

/// The other ad network, which hands out an object for each ad. Results arrive later, on the main thread.
class SecondNetwork {
public:
    /// Part of the name of the adapter through which the network serves its own ads.
    static constexpr std::string_view kOwnAdapter = "SecondNetAds";

    virtual ~SecondNetwork() = default;

    virtual void Start(engine::Callback<const std::vector<AdapterStatus>&> onStarted) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerShape shape,
                                                     BannerEdge edge) = 0;
    virtual void Load(AdFormat format, const std::string& unit, const AdRequest& request,
                      engine::Callback<AdLoadResult&> onDone) = 0;
};

}  // namespace services
