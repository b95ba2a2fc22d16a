/*
 * Creates, shows, hides and moves the mediation network's two banners and its medium rectangle.
 * Each initialiser first connects the load events through Listen and then, when online, creates
 * its view. A load sets the ad's flag, and the show methods refuse while that flag is false, so a
 * banner becomes visible either from the load event or from a later request. Units, starting
 * positions and the wish to show banners come from the manager.
 */
#include "game/ads/slots/BannerSlots.h"

#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/MediationNetwork.h"

namespace game {

namespace log = engine::log;
using services::AdFormat;
using services::AdPosition;

namespace {

constexpr const char* kAdaptiveOption = "adaptive_banner";
constexpr float kFixedBannerWidth = 300;

}  // namespace

void BannerSlots::InitializeSmallBanner() {
    Listen(AdFormat::Banner, isBannerShowing, &BannerSlots::ShowSmallBanner);
    // Attached to the banner format rather than to one unit, so it also serves the second banner,
    // whose initialiser attaches none.
    Mediation().EventsOf(AdFormat::Banner).revenuePaid.Add(manager, &Ads_Manager::OnAdRevenuePaidEvent);
    if (IsOnline()) LoadSmallBanner();
}

void BannerSlots::LoadSmallBanner() {
    if (!Switches().AdBanner) return;
    log::Info("Initialized Banner");
    const std::string& unit = manager.MediationBanner;
    // The adaptive banner ignores the manager's position and goes to the top centre, and
    // ResetBannerPos leaves it there.
    if (Switches().AdBannerAdaptive) return CreateAdaptiveBanner(unit, AdPosition::TopCentre);

    Mediation().CreateView(AdFormat::Banner, unit, manager._BannerPosition);
    Mediation().SetViewOption(unit, kAdaptiveOption, "false");
    Mediation().SetViewWidth(unit, kFixedBannerWidth);
}

void BannerSlots::ShowSmallBanner() {
    // A call made before the load finishes does nothing; the loaded event then shows the banner if
    // the manager's isShowBanner is set.
    if (!IsOnline() || !Switches().AdBanner || !isBannerShowing) return;
    Mediation().ShowView(manager.MediationBanner);
    log::Info("Show Banner");
}

void BannerSlots::HideSmallBanner() {
    Mediation().HideView(manager.MediationBanner);
    log::Info("Hide Banner");
}

void BannerSlots::ResetBannerPos(int pos) {
    if (Switches().AdBannerAdaptive) return;
    log::Info("Show Banner on New Position");
    ShowAt(manager.MediationBanner, pos);
}

void BannerSlots::InitializeSmallBanner2() {
    Listen(AdFormat::Banner, isBanner2Showing, &BannerSlots::ShowSmallBanner2);
    if (IsOnline()) LoadSmallBanner2();
}

void BannerSlots::LoadSmallBanner2() {
    if (!Switches().AdBanner2) return;
    log::Info("Initialized Banner2");
    CreateAdaptiveBanner(manager.MediationBanner2, manager._BannerPosition2);
}

void BannerSlots::ShowSmallBanner2() {
    if (!CanShowBanner2()) return;
    Mediation().ShowView(manager.MediationBanner2);
    log::Info("Show Banner2");
}

void BannerSlots::HideSmallBanner2() {
    Mediation().HideView(manager.MediationBanner2);
    log::Info("Hide Banner2");
}

void BannerSlots::ResetBanner2Pos(int pos) {
    if (!CanShowBanner2()) return;
    ShowAt(manager.MediationBanner2, pos);
    log::Info("Show Banner2 on New Position");
}

void BannerSlots::InitializeMediumBanner() {
    // With no method to show it on load, a loaded rectangle waits for ShowMediumBanner.
    Listen(AdFormat::MediumRectangle, isMRecShowing, nullptr);
    Mediation()
        .EventsOf(AdFormat::MediumRectangle)
        .revenuePaid.Add(manager, &Ads_Manager::OnAdRevenuePaidEvent);
    if (IsOnline()) LoadMediumBanner();
}

void BannerSlots::LoadMediumBanner() {
    if (!Switches().AdMrec) return;
    log::Info("Initial MRec Mediation");
    Mediation().CreateView(AdFormat::MediumRectangle, manager.MediationMRec, manager._MRecPosition);
}

void BannerSlots::ShowMediumBanner() {
    if (!IsOnline() || !Switches().AdMrec || !isMRecShowing) return;
    log::Info("Show MRec Mediation");
    // Goes back to the manager's position even if ResetMediumBannerPos had moved the view
    // elsewhere.
    ResetMediumBannerPos(static_cast<int>(manager._MRecPosition));
}

void BannerSlots::HideMediumBanner() {
    log::Info("Hide MRec Mediation");
    Mediation().HideView(manager.MediationMRec);
}

void BannerSlots::ResetMediumBannerPos(int pos) {
    ShowAt(manager.MediationMRec, pos);
    log::Info("Show MRec on New Position");
}

void BannerSlots::Listen(AdFormat format, bool& isLoaded, void (BannerSlots::*showOnLoad)()) {
    const char* kind = format == AdFormat::Banner ? "Banner" : "MRec";
    auto& events = Mediation().EventsOf(format);
    // The flag is captured by reference, so it must outlive the handlers; the callers pass members
    // of this slot.
    events.loaded.Add(*this, [this, kind, &isLoaded, showOnLoad] {
        log::Info("{} ad loaded", kind);
        // Set before the show method runs, since that method returns at once while the flag is
        // false.
        isLoaded = true;
        if (showOnLoad && manager.isShowBanner) (this->*showOnLoad)();
    });
    events.loadFailed.Add(*this, [kind, &isLoaded](services::AdError error) {
        log::Info("{} ad failed to load with error code: {}", kind, NameOf(error));
        isLoaded = false;
    });
    events.clicked.Add(*this, [kind] {
        log::Info("{} ad clicked", kind);
        Ads_Manager::OppenApp_Not_Shown = true;
    });
}

void BannerSlots::CreateAdaptiveBanner(const std::string& unit, AdPosition position) {
    Mediation().CreateView(AdFormat::Banner, unit, position);
    Mediation().SetViewOption(unit, kAdaptiveOption, "true");
    Mediation().SetViewBackground(unit, engine::kBlack);
}

void BannerSlots::ShowAt(const std::string& unit, int pos) {
    // The position arrives as a plain number, so it is checked before the cast: -1, or one more
    // than BottomRight, logs a warning and leaves the view as it was.
    if (pos < 0 || pos > static_cast<int>(AdPosition::BottomRight)) {
        return log::Warning("[Ads_Manager] There is no ad position {}.", pos);
    }
    // The view is out of sight while it moves, and it is shown afterwards even if it was hidden
    // before.
    Mediation().HideView(unit);
    Mediation().MoveView(unit, static_cast<AdPosition>(pos));
    Mediation().ShowView(unit);
}

bool BannerSlots::CanShowBanner2() const {
    return IsOnline() && isBanner2Showing && Switches().AdBanner2;
}

}  // namespace game
