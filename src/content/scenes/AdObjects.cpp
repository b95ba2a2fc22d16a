/*
 * Builds one object that carries the ad manager and its helpers, with the no-ad notice below it so
 * that both last equally long. The ids come from the service settings and are copied into the
 * manager's fields as soon as it is added.
 */
#include "content/scenes/AdObjects.h"

#include "content/ui/Widgets.h"
#include "engine/core/Assets.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/PlayerPrefManager.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/ads/StoreReviewAndUpdate.h"
#include "services/ServiceSettings.h"

namespace content {
namespace {

SceneObject& AddNoAdNotice(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "NoAdCanvas", order::kNoAdNotice);
    SceneObject& notice = AddBox(canvas, "NoAdNotice", {{0, 60}, {560, 104}});
    notice.Add<Image>(Sprite{"ui/notice"});
    AddIcon(notice, "icons/no_ad", {{62, 2}, {72, 72}, anchor::kLeft});
    AddLabel(notice, "No video right now", 38, {{40, 2}, {420, 60}});
    // Only the notice is hidden, not its canvas, so activating the returned object is enough to
    // show it.
    notice.SetActive(false);
    return notice;
}

void SetUnits(game::Ads_Manager& ads, const services::ServiceSettings& settings) {
    ads.MediationSdkKey = settings.mediation.key;
    ads.MediationBanner = settings.mediation.banner;
    ads.MediationBanner2 = settings.mediation.banner2;
    ads.MediationMRec = settings.mediation.mediumRectangle;
    ads.MediationInterstitial = settings.mediation.interstitial;
    ads.MediationRewarded = settings.mediation.rewarded;
    ads.MediationAppOpen = settings.mediation.appOpen;
    const auto& second = settings.secondNet;
    // Filled by position: app, banner, interstitial, app open. The order has to match the fields
    // of SECONDNET_ID.
    ads.SECONDNET_ID = {second.app, second.banner, second.interstitial, second.appOpen};
}

}  // namespace

void AddAdManager(SceneObject& root) {
    SceneObject& object = root.AddChild("AdManager");
    auto& ads = object.Add<game::Ads_Manager>();
    SetUnits(ads, services::ServiceSettings::Of(root.GetWorld().Service<Assets>()));
    ads.isShowBanner = true;          // A slow fetch may end after the main menu has asked for its banner.
    ads.isDoubleBannerBanner = true;  // Leaves the second banner to its remote switch.
    ads._BannerPosition2 = services::AdPosition::BottomCentre;
    ads.NoAdLoaded = AddNoAdNotice(object);

    auto& remote = object.Add<game::RemoteConfigurationSetting>();
    // The manager and the remote configuration refer to each other, so both must exist before
    // either link is set.
    remote.adsManager = ads;
    ads.remoteSetting = remote;

    object.Add<game::PlayerPrefManager>();
    object.Add<game::StoreReviewAndUpdate>();
}

}  // namespace content
