/*
 * Loads, holds and shows one app-open ad of the second network, under the switches, log suffix and
 * lifetime given by its Identity. A load that succeeds stores the ad, stamps its expiry and
 * connects its events; closing the ad asks for the next one. A request to show without a usable ad
 * turns into a load.
 */
#include "game/ads/slots/SecondNetAppOpenSlot.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/SecondNetwork.h"

namespace game {

namespace log = engine::log;

SecondNetAppOpenSlot::SecondNetAppOpenSlot(Ads_Manager& manager, Identity identity)
    : AdSlot(manager), identity(identity) {}
SecondNetAppOpenSlot::~SecondNetAppOpenSlot() = default;

void SecondNetAppOpenSlot::LoadSecondNetAppOpenAd() {
    if (!IsAllowed() || IsAppOpenAdAvailable()) return;
    Log(" : LoadRequest");
    LoadSecondNetOpenAd(manager.SECONDNET_ID.SECONDNET_AppOpen_AD_ID);
}

void SecondNetAppOpenSlot::LoadSecondNetOpenAd(const std::string& id) {
    // The old ad goes first, so none is available until OnLoadDone delivers the new one.
    DestroyAppOpenAd();
    SecondNet().Load(services::AdFormat::AppOpen, id, Ads_Manager::CreateAdRequest(),
                     {*this, &SecondNetAppOpenSlot::OnLoadDone});
}

void SecondNetAppOpenSlot::ShowSecondNetAppOpenAd() {
    if (!IsAllowed()) return;
    Log(":ShowCall");
    if (!IsAppOpenAdAvailable()) {
        Log(": No Ad Loaded");
        return LoadSecondNetAppOpenAd();
    }
    Log(":WillDisplay");
    appOpenAd->Show();
}

void SecondNetAppOpenSlot::DestroyAppOpenAd() {
    appOpenAd.reset();
}

bool SecondNetAppOpenSlot::IsAppOpenAdAvailable() const {
    // The difference is the time left: with a timeout of 100 seconds, an ad loaded 30 seconds ago
    // gives 70 and may be shown, while at 100 seconds it gives 0 and counts as missing.
    return appOpenAd && appOpenAd->CanShow() && appOpenExpireTime.SecondsSince(Now()) > 0;
}

bool SecondNetAppOpenSlot::IsAllowed() const {
    // The member pointer picks the switch, so both ads share this code and each obeys its own.
    return CanUseSecondNet() && IsOnline() && Switches().*identity.allowed;
}

void SecondNetAppOpenSlot::OnLoadDone(services::AdLoadResult& result) {
    if (result.error) return Log(" : failed to load with error: " + *result.error);
    if (!result.ad) return Log(" : failed to load : ");

    Log(" : loaded. Please background the app and return.");
    appOpenAd = std::move(result.ad);
    // Must be set before ShowSecondNetAppOpenAd runs below, which would otherwise test the new ad
    // against an old expiry.
    appOpenExpireTime = Now().Plus(identity.timeout);
    Listen();

    // Reads the flag and clears it in one step, so just the first successful load gets past here,
    // and the flag is used up even when showFirst is off.
    if (!std::exchange(*identity.firstOpen, false)) return;
    log::Info("FirstOpen AppOpen Ad{}", identity.suffix);
    if (Switches().*identity.showFirst) ShowSecondNetAppOpenAd();
}

void SecondNetAppOpenSlot::Listen() {
    // The handlers copy this string, as they run after this method has returned.
    const std::string kind = fmt::format("App open ad{}", identity.suffix);
    appOpenAd->opened.Add(*this, [this] { Log(" : opened : "); });
    appOpenAd->closed.Add(*this, [this] {
        Log(" : closed : ");
        LoadSecondNetAppOpenAd();
    });
    appOpenAd->impressionRecorded.Add(
        *this, [kind] { log::Info("Ads >> SecondNet: {} recorded an impression : ", kind); });
    appOpenAd->clicked.Add(*this, [kind] { log::Info("Ads >> SecondNet: {} recorded a click : ", kind); });
    appOpenAd->showFailed.Add(*this, [kind](const std::string& message) {
        log::Info("Ads >> SecondNet: {} failed to show with error: {}", kind, message);
    });
    LogPaymentsOf(*appOpenAd, kind);
}

void SecondNetAppOpenSlot::Log(std::string_view news) const {
    log::Info("Ads >> SecondNet: AppOpen Ad{}{}", identity.suffix, news);
}

}  // namespace game
