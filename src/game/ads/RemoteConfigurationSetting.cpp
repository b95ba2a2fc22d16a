/*
 * Starts the services core without blocking, fetches the remote configuration and copies it into
 * the inherited `RemoteValues` fields, where other code reads it through `instance`. Control
 * passes from `OnStart` to the routine and, once the fetch completes, to `OnRemoteConfigFetched`,
 * which hands two switches to the ad manager and starts mediation. Until then the fields hold
 * their initial values.
 */
#include "game/ads/RemoteConfigurationSetting.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Ads_Manager.h"
#include "services/config/RemoteConfig.h"

namespace game {

namespace log = engine::log;

namespace {

void LogOrigin(services::FetchResponse::Origin origin) {
    using enum services::FetchResponse::Origin;
    switch (origin) {
        case Remote: return log::Info("Using remote configuration values.");
        case Cached: return log::Info("Using cached configuration values.");
        case Default: return log::Info("Using default configuration values.");
    }
}

void Read(const services::ConfigValues& config, RemoteValues& values) {
    // The field's type selects the type that is read, and `T{}` is the fallback, not the field's
    // initial value. If `GameplayAdsDealy` has no remote value, its 80 therefore becomes 0, which
    // `InterstitialAdsScheduler` rejects in favour of its own 60 seconds.
    const auto read = [&]<class T>(std::string_view key, T& field) { field = config.Get(key, T{}); };
    read("SecondNetIntertital", values.SecondNetIntertital);
    read("GameplayAdsDealy", values.GameplayAdsDealy);
    read("SecondNetBanner", values.SecondNetBanner);
    read("SecondNetAppOpen", values.SecondNetAppOpen);
    read("AdBanner", values.AdBanner);
    read("AdBannerAdaptive", values.AdBannerAdaptive);
    read("AdBanner2", values.AdBanner2);
    read("AdMrec", values.AdMrec);
    read("AdInter", values.AdInter);
    read("AdAppopen", values.AdAppopen);
    read("FirstAppOpen", values.FirstAppOpen);
    read("InGameAppOpen", values.InGameAppOpen);
    read("AdAppopen2", values.AdAppopen2);
    read("FirstAppOpen2", values.FirstAppOpen2);
    read("InGameAppOpen2", values.InGameAppOpen2);
    read("InterCloseAppOpen", values.InterCloseAppOpen);
    read("SecondNetIntertitalFirst", values.SecondNetIntertitalFirst);
    read("IsShowFirstIntertital", values.IsShowFirstIntertital);
    read("IsShowSecondIntertital", values.IsShowSecondIntertital);
    read("INGameReward", values.INGameReward);
    read("InterOnWeaponSelection", values.InterOnWeaponSelection);
    read("WeaponSelectionSecondNet", values.WeaponSelectionSecondNet);
    read("Force_update", values.Force_update);
    read("InterOnModeSelection", values.InterOnModeSelection);
    read("ModeSelectionSecondNet", values.ModeSelectionSecondNet);
}

}  // namespace

void RemoteConfigurationSetting::OnStart() {
    instance = this;
    StartRoutine(InitializeAndFetch());
}

engine::Routine RemoteConfigurationSetting::InitializeAndFetch() {
    auto& service = GetWorld().Service<services::RemoteConfig>();

    std::future<void> core = service.InitializeCore();
    // A wait of zero seconds only polls, so the game keeps drawing frames while the core starts.
    while (core.wait_for(std::chrono::seconds{0}) == std::future_status::timeout)
        co_await engine::NextFrame{};
    try {
        // `get` rethrows a failure from the start-up. It is logged and the routine goes on to the
        // fetch, since mediation is started from the fetch's callback.
        core.get();
        log::Info("The services core has been initialised successfully.");
    } catch (const std::exception& error) {
        log::Error("The services core failed to initialise: {}", error.what());
    }

    // Subscribed before the fetch begins, so that even an immediate answer finds its handler.
    service.fetchCompleted.Add(*this, &RemoteConfigurationSetting::OnRemoteConfigFetched);
    service.Fetch(UserAttributes{}, AppAttributes{});
}

void RemoteConfigurationSetting::OnRemoteConfigFetched(const services::FetchResponse& response) {
    LogOrigin(response.origin);
    const services::ConfigValues& config = GetWorld().Service<services::RemoteConfig>().Values();
    Read(config, *this);

    // The values are already stored by now, so their other readers get them even without an ad
    // manager.
    if (!adsManager) return log::Error("[RemoteConfigurationSetting] There is no ad manager to start.");
    // Both switches are set before mediation starts, so that they are in place during its
    // initialisation.
    adsManager->isSecondNetBanner = SecondNetBanner;
    adsManager->isSecondNetAppOpen = SecondNetAppOpen;
    adsManager->InitializeMediation();

    // The answer is not ours: it must not be able to write lines of its own into the log, nor fill it.
    log::Info("Fetched value for 'someKey': {}",
              log::Quoted(config.Get<std::string>("someKey", "defaultValue")));
}

}  // namespace game
