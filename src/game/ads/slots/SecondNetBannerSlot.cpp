/*
 * Holds the second network's small banner and carries it from request to display.
 * LoadSecondNetSmallBanner guards against repeated requests through the status kept in
 * Ads_Manager's statics, then a fresh view is created, connected and loaded. The load events
 * update that status. Showing needs a view, and without one it starts a load instead. Size and
 * position are stored here and applied when a view is created; the position is applied again at
 * each show.
 */
#include "game/ads/slots/SecondNetBannerSlot.h"

#include <array>

#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/SecondNetwork.h"

namespace game {

namespace {

void Log(std::string_view news) {
    engine::log::Info("Ads >> SecondNet:smallBanner{}", news);
}

/// Sets `choice` to the entry of `table` at `index`, if there is one.
template <class T, std::size_t N>
void Choose(T& choice, const std::array<T, N>& table, int index) {
    // The signed size keeps the comparison with a negative index correct.
    if (index >= 0 && index < std::ssize(table)) choice = table[static_cast<std::size_t>(index)];
}

}  // namespace

SecondNetBannerSlot::SecondNetBannerSlot(Ads_Manager& manager) : AdSlot(manager) {}
SecondNetBannerSlot::~SecondNetBannerSlot() = default;

void SecondNetBannerSlot::SetBannerSize(BannerSize size) {
    using enum services::BannerShape;
    // The order of the table gives meaning to the enum's numeric value: 0 is Standard and 2 is
    // Leaderboard, so both must change together.
    Choose(bannerSize, std::array{Standard, Smart, Leaderboard, AnchoredAdaptive}, static_cast<int>(size));
}

void SecondNetBannerSlot::SetBannerPos(int pos) {
    using enum services::BannerEdge;
    // Position 3 selects Bottom, while -1 or 6 leaves the current edge in place.
    Choose(SecondNetBannerPos, std::array{Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight}, pos);
}

void SecondNetBannerSlot::LoadSecondNetSmallBanner() {
    if (!CanUseSecondNet() || Ads_Manager::isSmallBannerLoaded ||
        Ads_Manager::smallBannerStatus == AdLoadingStatus::Loading) {
        return Log(": No Request Generated");
    }
    // Tested before the status becomes Loading; the other way round, an offline call would leave
    // it at Loading with no request to end it, and block later loads.
    if (!IsOnline() || !Switches().AdBanner) return;
    Log(":LoadRequest");
    Ads_Manager::smallBannerStatus = AdLoadingStatus::Loading;
    LoadSecondNetBannerAd(manager.SECONDNET_ID.SECONDNET_BANNER_AD_ID);
}

void SecondNetBannerSlot::LoadSecondNetBannerAd(const std::string& id) {
    DestroyBannerAd();
    banner = SecondNet().CreateBanner(id, bannerSize, SecondNetBannerPos);
    // Connected before Load, so that no result can arrive without a handler.
    Listen();
    banner->Load(Ads_Manager::CreateAdRequest());
    // The load goes on while the view is hidden; ShowSecondNetSmallBanner brings it up later.
    if (!manager.isShowBanner) banner->Hide();
}

void SecondNetBannerSlot::Listen() {
    banner->loaded.Add(*this, [] {
        Log(":Loaded.");
        Ads_Manager::isSmallBannerLoaded = true;
        Ads_Manager::smallBannerStatus = AdLoadingStatus::Loaded;
    });
    banner->loadFailed.Add(*this, [](const std::string& message) {
        Log(":NoInventory :: " + message);
        Ads_Manager::isSmallBannerLoaded = false;
        Ads_Manager::smallBannerStatus = AdLoadingStatus::NoInventory;
    });
    banner->impressionRecorded.Add(*this, [] {
        Log(":Displayed");
        Log(":Displayed recorded an impression");
    });
    banner->clicked.Add(*this, [] { Log(" : Click."); });
    banner->opened.Add(*this, [] { Log(" : Opening."); });
    banner->closed.Add(*this, [] { Log(" : Closed."); });
    LogPaymentsOf(*banner, "Banner ad");
}

void SecondNetBannerSlot::ShowSecondNetSmallBanner(int position) {
    // Checked here as well as in the other overload, so a refused call does not change the stored
    // position.
    if (!CanShow()) return;
    SetBannerPos(position);
    ShowSecondNetSmallBanner();
}

void SecondNetBannerSlot::ShowSecondNetSmallBanner() {
    if (!CanShow()) return;
    Log(":ShowCall");
    if (!banner) {
        Log(": No Ad Loaded");
        // The new view is created at the stored position, so a position passed to this call is not
        // lost.
        return LoadSecondNetSmallBanner();
    }
    Log(":Hide Previous");
    banner->Hide();
    Log(":WillDisplay");
    banner->Show();
    // SetBannerPos changes just the stored edge, so this is where an existing view catches up with
    // it.
    banner->MoveTo(SecondNetBannerPos);
}

void SecondNetBannerSlot::HideSecondNetSmallBanner() {
    if (!banner) return;
    Log(":Hide");
    banner->Hide();
}

void SecondNetBannerSlot::DestroyBannerAd() {
    if (!banner) return;
    Log(" : Destroyed");
    banner.reset();
}

bool SecondNetBannerSlot::CanShow() const {
    return manager.isSecondNetBannerInitialized && CanUseSecondNet() && IsOnline() && Switches().AdBanner;
}

}  // namespace game
