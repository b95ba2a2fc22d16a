#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "game/ads/AdEnums.h"
#include "game/ads/SecondNetId.h"
#include "game/ads/slots/AppOpenSlot.h"
#include "game/ads/slots/BannerSlots.h"
#include "game/ads/slots/InterstitialSlot.h"
#include "game/ads/slots/RewardedSlot.h"
#include "game/ads/slots/SecondNetAppOpenSlot.h"
#include "game/ads/slots/SecondNetBannerSlot.h"
#include "game/ads/slots/SecondNetInterstitialSlot.h"

namespace services {
struct AdapterStatus;
struct AdRequest;
struct Impression;
}  // namespace services

namespace game {

class RemoteConfigurationSetting;

/// The run-long front through which the game talks to its two ad networks; the work is done in slots/.
/// A request to show never reports back: with no ad ready it asks for a load and returns.
class Ads_Manager final : public engine::Component {
public:
    /// Runs once for each reward earned, unless its owner is gone: `{*this, &Shop::OnRewarded}`.
    using RewardUserDelegate = engine::Callback<>;

    static constexpr double APPOPEN_TIMEOUT = 4 * engine::DateTime::kHour;  ///< Seconds.
    static constexpr double APPOPEN_TIMEOUT2 = APPOPEN_TIMEOUT;

    // One set for the run. It starts afresh when `instance` goes.
    static inline engine::Ref<Ads_Manager> instance;
    static inline AdType adsStatus = AdType::NoAds;  ///< NoAds blocks the second network, and only that.
    static inline bool OppenApp_Not_Shown = false;   ///< The next return of focus comes from our own ad.
    static inline RewardUserDelegate NotifyReward;   ///< Of the last ad that was shown with one.
    static inline bool firstOpen = true;             ///< No app-open ad has loaded yet.
    static inline bool firstOpen2 = true;
    static inline engine::DateTime TimeForAppOpenAds;  ///< The last return that counted.
    static inline bool interReward = false;            ///< Closing the interstitial gives the reward.
    static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    static inline bool isSmallBannerLoaded = false;

    // Settings.
    engine::Ref<RemoteConfigurationSetting> remoteSetting;
    engine::Ref<engine::SceneObject> NoAdLoaded;  ///< The notice that no video is ready.
    bool isShowBanner = false;                    ///< Banners become visible as soon as they load.
    bool isDoubleBannerBanner = false;            ///< The second mediation banner is set up too.
    std::string MediationSdkKey;
    std::string MediationBanner = "00000000000000b1";
    std::string MediationBanner2 = "00000000000000b2";
    std::string MediationMRec = "00000000000000c1";
    std::string MediationInterstitial = "00000000000000d1";
    std::string MediationRewarded = "00000000000000e1";
    std::string MediationAppOpen = "00000000000000f1";
    services::AdPosition _BannerPosition = services::AdPosition::TopCentre;
    services::AdPosition _BannerPosition2 = services::AdPosition::TopCentre;
    services::AdPosition _MRecPosition = services::AdPosition::BottomLeft;
    BannerSize _SecondNetBannerSize = BannerSize::Small;
    BannerPos _SecondNetBannerPos = BannerPos::Top;
    SecondNetId SECONDNET_ID;

    // Whether the second network serves these in place of the mediation network, and whether it is up.
    bool isSecondNetBanner = false;
    bool isSecondNetAppOpen = false;
    bool isSecondNetInitialized = false;
    bool isSecondNetBannerInitialized = false;

    /// Starts both networks. Nothing loads before.
    void InitializeMediation();
    void MediationAdapterConsent(const std::string& AdapterClassname);

    /// Shows the no-ad notice for a second of game time.
    void EnableNoAdLoaded();
    void DisanleNoAd();

    /// Shows the no-ad notice when there is no video, and then drops `callback`.
    void ShowRewardedVideo(RewardUserDelegate callback) { rewarded.ShowRewardedVideo(std::move(callback)); }
    void LoadRewardedVideo() { rewarded.LoadRewardedVideo(); }

    void ShowInterstitial() { interstitial.ShowInterstitial(); }
    /// Runs `callback` when the ad closes.
    void ShowInterstitial(RewardUserDelegate callback) { interstitial.ShowInterstitial(std::move(callback)); }
    void LoadInterstitial() { interstitial.LoadInterstitial(); }

    void ShowSecondNetInterstitial() { secondInterstitial.ShowSecondNetInterstitial(); }
    bool IsInterstitialAdAvailable() const { return secondInterstitial.IsInterstitialAdAvailable(); }
    bool IsInterstitialAdReady() const { return IsInterstitialAdAvailable(); }

    // A `pos` is the code of a services::AdPosition.
    void ShowSmallBanner() { banners.ShowSmallBanner(); }
    void HideSmallBanner() { banners.HideSmallBanner(); }
    void ResetBannerPos(int pos) { banners.ResetBannerPos(pos); }
    void ShowSmallBanner2() { banners.ShowSmallBanner2(); }
    void HideSmallBanner2() { banners.HideSmallBanner2(); }
    void ResetBanner2Pos(int pos) { banners.ResetBanner2Pos(pos); }
    void ShowMediumBanner() { banners.ShowMediumBanner(); }
    void HideMediumBanner() { banners.HideMediumBanner(); }
    void ResetMediumBannerPos(int pos) { banners.ResetMediumBannerPos(pos); }

    // A `position` is the value of a BannerPos.
    void ShowSecondNetSmallBanner() { secondBanner.ShowSecondNetSmallBanner(); }
    void ShowSecondNetSmallBanner(int position) { secondBanner.ShowSecondNetSmallBanner(position); }
    void HideSecondNetSmallBanner() { secondBanner.HideSecondNetSmallBanner(); }
    void SetBannerPos(int position) { secondBanner.SetBannerPos(position); }
    void DestroyBannerAd() { secondBanner.DestroyBannerAd(); }
    bool IsBannerAdAvailable() const { return secondBanner.IsBannerAdAvailable(); }
    static bool IsSecondNetSmallBannerReady() { return isSmallBannerLoaded; }

    void ShowAppOpen() { appOpen.ShowAppOpen(); }
    void ShowSecondNetAppOpenAd() { secondAppOpen.ShowSecondNetAppOpenAd(); }
    bool IsAppOpenAdAvailable() const { return secondAppOpen.IsAppOpenAdAvailable(); }
    void ShowSecondNetAppOpenAd2() { secondAppOpen2.ShowSecondNetAppOpenAd(); }
    void LoadSecondNetAppOpenAd2() { secondAppOpen2.LoadSecondNetAppOpenAd(); }
    void LoadSecondNetOpenAd2(const std::string& id) { secondAppOpen2.LoadSecondNetOpenAd(id); }
    void DestroyAppOpenAd2() { secondAppOpen2.DestroyAppOpenAd(); }
    bool IsAppOpenAdAvailable2() const { return secondAppOpen2.IsAppOpenAdAvailable(); }

    // For the slots.

    /// All off without a `remoteSetting`.
    const RemoteValues& Switches() const;
    /// Follows a closed interstitial or video with an app-open ad, if the switches say so.
    void ShowAoopenInterClose();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const services::Impression& impression);
    static services::AdRequest CreateAdRequest();
    static void GiveReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;

    void InitializeSecondNet();
    void OnMediationInitialized();
    void OnSecondNetInitialized(const std::vector<services::AdapterStatus>& adapters);

    bool isDealayCompleteForAppOpenAds();
    static void setTime1ForAds(engine::DateTime now) { TimeForAppOpenAds = now; }
    void ShowAppOpenOfChosenNetwork();

    BannerSlots banners{*this};
    InterstitialSlot interstitial{*this};
    RewardedSlot rewarded{*this};
    AppOpenSlot appOpen{*this};
    SecondNetBannerSlot secondBanner{*this};
    SecondNetInterstitialSlot secondInterstitial{*this};
    SecondNetAppOpenSlot secondAppOpen{
        *this, {"", &RemoteValues::AdAppopen, &RemoteValues::FirstAppOpen, &firstOpen, APPOPEN_TIMEOUT}};
    SecondNetAppOpenSlot secondAppOpen2{
        *this, {"2", &RemoteValues::AdAppopen2, &RemoteValues::FirstAppOpen2, &firstOpen2, APPOPEN_TIMEOUT2}};
};

}  // namespace game
