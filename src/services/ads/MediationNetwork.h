#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "services/ads/AdError.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdPosition.h"

namespace services {

/// What one showing of an ad earned.
struct Impression {
    double revenue = 0;   ///< US dollars.
    std::string network;  ///< Who served it.
    std::string unit;
    std::string format;
};

/// The main ad network. Ads are named by their unit, and all units of a format share one set of events.
/// Results arrive later, on the main thread, and never from inside the call that asked for them.
class MediationNetwork {
public:
    struct Events {
        engine::Event<> loaded;
        engine::Event<AdError> loadFailed;
        engine::Event<AdError> displayFailed;
        engine::Event<> clicked;
        engine::Event<> hidden;  ///< The player closed a full-screen ad.
        engine::Event<> rewardEarned;
        engine::Event<const std::string& /*unit*/, const Impression&> revenuePaid;
    };

    virtual ~MediationNetwork() = default;

    Events& EventsOf(AdFormat format) { return events[format]; }

    /// False for a network whose ads are all on this device.
    virtual bool NeedsConnection() const = 0;

    virtual void SetUserConsent(bool given) = 0;
    virtual void Start(const std::string& key, engine::Callback<> onStarted) = 0;

    // Views: banners and the medium rectangle. A unit that has no view is ignored.

    /// Makes a hidden view and starts to load it.
    virtual void CreateView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void SetViewOption(const std::string& unit, const std::string& name,
                               const std::string& value) = 0;
    virtual void SetViewWidth(const std::string& unit, float width) = 0;
    virtual void SetViewBackground(const std::string& unit, engine::Color color) = 0;
    virtual void MoveView(const std::string& unit, AdPosition position) = 0;
    virtual void ShowView(const std::string& unit) = 0;
    virtual void HideView(const std::string& unit) = 0;

    // Full-screen ads. One load is good for one showing.

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

private:
    std::map<AdFormat, Events> events;
};

}  // namespace services
