/*
 * Keeps one ad front alive across scenes, starts the two ad networks and decides when app-open ads
 * may appear. OnCreate claims `instance`. InitializeMediation passes on the consent and starts
 * both networks, whose callbacks then set up the slots, guided by the second-network flags and the
 * remote switches. The slots come back here for switches, revenue reports, rewards and follow-up
 * ads. Much of the state is static, so it is reset when the manager that holds `instance` is
 * destroyed.
 */
#include "game/ads/Ads_Manager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "game/ads/Consent.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "services/ads/MediationNetwork.h"
#include "services/ads/SecondNetwork.h"
#include "services/reporting/Analytics.h"
#include "services/reporting/Attribution.h"

namespace game {

namespace log = engine::log;

namespace {

constexpr int kLowMemoryMegabytes = 1024;
constexpr float kNoticeSeconds = 1;
constexpr const char* kHideNoticeCall = "DisanleNoAd";
constexpr double kSecondsBetweenAppOpenAds = 15;
constexpr const char* kCurrency = "USD";

}  // namespace

// Life.

void Ads_Manager::OnCreate() {
    auto& device = GetWorld().Service<engine::Device>();
    device.SetScreenMaySleep(false);

    // A second manager destroys its own object and leaves the first as `instance`. The rest of the
    // method still runs for it, and sets adsStatus from the same device memory.
    if (instance) {
        Object().Destroy();
    } else {
        instance = this;
        Object().KeepAcrossScenes();
    }

    if (device.MemoryMegabytes() > kLowMemoryMegabytes) {
        adsStatus = AdType::Ads;
        log::Info("Ads >> System Memory is greater than 1024, Showing Ads");
    } else {
        adsStatus = AdType::NoAds;
        log::Info("Ads >> System Memory is less than or equal to 1024, Not Showing Ads");
    }

    secondBanner.SetBannerSize(_SecondNetBannerSize);
    secondBanner.SetBannerPos(static_cast<int>(_SecondNetBannerPos));
}

void Ads_Manager::OnStart() {
    interReward = false;
    OppenApp_Not_Shown = false;
    if (!SaveManager::Instance) return log::Warning("[Ads_Manager] There is no save record to mark.");
    CurrentSave().scenename = scenes::kMainMenu;
}

void Ads_Manager::OnDisable() {
    DestroyBannerAd();
    isSmallBannerLoaded = false;
    smallBannerStatus = AdLoadingStatus::NotLoaded;
}

void Ads_Manager::OnDestroy() {
    OnDisable();
    // A duplicate must not wipe the values that the first manager is using. A null `instance`
    // passes, so the reset also happens if the Ref has already let go of this object.
    if (instance && instance != this) return;
    adsStatus = AdType::NoAds;
    OppenApp_Not_Shown = interReward = false;
    NotifyReward = {};
    firstOpen = firstOpen2 = true;
    TimeForAppOpenAds = {};
    iAdStatus = AdLoadingStatus::NotLoaded;
}

// Starting the networks.

void Ads_Manager::InitializeMediation() {
    auto& mediation = GetWorld().Service<services::MediationNetwork>();
    // Consent goes in before Start, so that the network does not begin without the player's
    // answer.
    mediation.SetUserConsent(HasAdConsent(GetWorld()));
    log::Info("Initial Mediation");
    mediation.Start(MediationSdkKey, {*this, &Ads_Manager::OnMediationInitialized});
    InitializeSecondNet();
}

void Ads_Manager::InitializeSecondNet() {
    GetWorld().Service<services::SecondNetwork>().Start({*this, &Ads_Manager::OnSecondNetInitialized});
}

// The flags can keep only the small banners and app-open ads from being set up here; the medium
// banner, interstitial and rewarded video are set up regardless.
void Ads_Manager::OnMediationInitialized() {
    log::Info("InitSuccess");
    if (!isSecondNetBanner) {
        banners.InitializeSmallBanner();
        if (isDoubleBannerBanner) banners.InitializeSmallBanner2();
    }
    if (!isSecondNetAppOpen) appOpen.InitializeAppOppen();
    banners.InitializeMediumBanner();
    interstitial.InitializeInterstitialAds();
    rewarded.InitializeRewardedAds();
}

void Ads_Manager::OnSecondNetInitialized(const std::vector<services::AdapterStatus>& adapters) {
    log::Info("Ads >> SecondNet:Initialized");
    for (const services::AdapterStatus& adapter : adapters) {
        if (adapter.ready) {
            log::Info("Ads >> Adapter: {} is initialized.", adapter.name);
            MediationAdapterConsent(adapter.name);
        } else {
            log::Info("Ads >> Adapter: {} not ready.Name={}", adapter.description, adapter.name);
        }
    }
}

void Ads_Manager::MediationAdapterConsent(const std::string& AdapterClassname) {
    // Called for each adapter that is ready, but only the second network's own one marks that
    // network as up and starts its loads.
    if (AdapterClassname.find(services::SecondNetwork::kOwnAdapter) == std::string::npos) return;
    log::Info("Ads >> SecondNet consent is send");
    isSecondNetInitialized = true;
    isSecondNetBannerInitialized = true;

    if (isSecondNetBanner) secondBanner.LoadSecondNetSmallBanner();
    if (isSecondNetAppOpen) {
        secondAppOpen.LoadSecondNetAppOpenAd();
        LoadSecondNetAppOpenAd2();
    }
    // This load hangs on a remote switch rather than on a flag, so without a remoteSetting it is
    // skipped.
    if (Switches().SecondNetIntertital) secondInterstitial.LoadSecondNetInterstitial();
}

// The no-ad notice.

void Ads_Manager::EnableNoAdLoaded() {
    if (!NoAdLoaded) return log::Warning("[Ads_Manager] There is no no-ad notice to show.");
    // Hiding first cancels the pending call. Otherwise a notice raised again after 0.6 seconds
    // could vanish 0.4 seconds later instead of staying its full second.
    if (NoAdLoaded->IsActive()) DisanleNoAd();
    NoAdLoaded->SetActive(true);
    CallAfter(kHideNoticeCall, kNoticeSeconds, [this] { DisanleNoAd(); });
}

void Ads_Manager::DisanleNoAd() {
    engine::SetActive(NoAdLoaded, false);
    CancelCalls(kHideNoticeCall);
}

// When app-open ads show.

void Ads_Manager::OnAppFocus(bool focused) {
    if (!focused) return;
    // Sound is playing again already: only a paused world silences it, and a paused world has no focus.
    if (firstOpen || std::exchange(OppenApp_Not_Shown, false)) return;
    // The delay check comes first and stores the time when it passes, so a return counts even with
    // InGameAppOpen off.
    if (isDealayCompleteForAppOpenAds() && Switches().InGameAppOpen) ShowAppOpenOfChosenNetwork();
}

bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    const engine::DateTime now = GetWorld().Service<engine::WallClock>().Now();
    // After a counted return at 0 seconds, those at 10 and 15 are refused and leave the stored
    // time alone, so one at 16 passes.
    if (now.SecondsSince(TimeForAppOpenAds) <= kSecondsBetweenAppOpenAds) return false;
    setTime1ForAds(now);
    return true;
}

// Neither waits for the delay that OnAppFocus checks nor restarts it.
void Ads_Manager::ShowAoopenInterClose() {
    if (Switches().InGameAppOpen && Switches().InterCloseAppOpen) ShowAppOpenOfChosenNetwork();
}

void Ads_Manager::ShowAppOpenOfChosenNetwork() {
    if (!isSecondNetAppOpen) return ShowAppOpen();
    ShowSecondNetAppOpenAd();
    if (Switches().InGameAppOpen2) ShowSecondNetAppOpenAd2();
}

// What the slots share.

const RemoteValues& Ads_Manager::Switches() const {
    // Static because a reference to it is returned; callers can read switches without testing
    // remoteSetting.
    static constexpr RemoteValues kAllOff;
    return remoteSetting ? static_cast<const RemoteValues&>(*remoteSetting) : kAllOff;
}

// Each paid impression is reported to both Analytics and Attribution, with the same revenue and
// currency.
void Ads_Manager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/,
                                       const services::Impression& impression) {
    const std::vector<services::Analytics::Parameter> parameters{
        {"ad_platform", "Mediation"},      {"ad_source", impression.network},
        {"ad_unit_name", impression.unit}, {"ad_format", impression.format},
        {"value", impression.revenue},     {"currency", kCurrency},
    };
    GetWorld().Service<services::Analytics>().LogEvent("ad_impression", parameters);
    GetWorld().Service<services::Attribution>().LogAdRevenue({
        .monetizationNetwork = impression.network,
        .mediationPlatform = services::Attribution::kMediationPlatform,
        .revenue = impression.revenue,
        .currency = kCurrency,
        .extras = {{"ad_unit", impression.unit}, {"ad_type", impression.format}},
    });
}

services::AdRequest Ads_Manager::CreateAdRequest() {
    return {};
}

void Ads_Manager::GiveReward() {
    // A copy, because the callback may ask for the next video and so replace itself.
    const RewardUserDelegate callback = NotifyReward;
    callback();
}

}  // namespace game
