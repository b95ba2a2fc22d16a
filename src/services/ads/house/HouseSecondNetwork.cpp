/*
 * Serves banners and full-screen ads behind the second network's interface, using HouseAdView for
 * the former and the shared stage for the latter. Results of loading arrive in a later frame,
 * through callbacks tied to the object that asked. Listeners may destroy an ad while it raises its
 * events, so series of events go through a Ref that is tested before each one.
 */
#include "services/ads/house/HouseSecondNetwork.h"

#include "engine/scene/SceneObject.h"
#include "services/ads/house/HouseAdView.h"

namespace services {
namespace {

constexpr engine::Vec2 kLeaderboardSize{728, 90};

// Top leaves the switch for the shared return, which also catches values outside the enumeration.
AdPosition PositionOf(BannerEdge edge) {
    switch (edge) {
        case BannerEdge::Top: break;
        case BannerEdge::Bottom: return AdPosition::BottomCentre;
        case BannerEdge::TopLeft: return AdPosition::TopLeft;
        case BannerEdge::TopRight: return AdPosition::TopRight;
        case BannerEdge::BottomLeft: return AdPosition::BottomLeft;
        case BannerEdge::BottomRight: return AdPosition::BottomRight;
    }
    return AdPosition::TopCentre;
}

/// Raises one event after another, for as long as no listener has destroyed the ad.
template <class... Events>
void RaiseInTurn(engine::Ref<SecondNetworkAd> ad, Events... events) {
    ((ad ? (*ad.*events).Raise() : void()), ...);
}

// The second test is needed because a listener of impressionRecorded may have destroyed the ad.
// The amount paid is 0.
void ReportImpression(const engine::Ref<SecondNetworkAd>& ad) {
    RaiseInTurn(ad, &SecondNetworkAd::impressionRecorded);
    if (ad) ad->paid.Raise({"USD", 0});
}

class HouseBanner final : public BannerView {
public:
    HouseBanner(HouseAdStage& stage, BannerShape shape, BannerEdge edge)
        : stage(stage), view(HouseAdView::Create(stage.GetWorld(), AdFormat::Banner, PositionOf(edge))) {
        // Leaderboards get 728 by 90. Smart and adaptive banners keep the usual height of 50 but
        // stretch across the screen on black, and other shapes stay at 320 by 50.
        if (shape == BannerShape::Leaderboard) view->SetSize(kLeaderboardSize);
        if (shape == BannerShape::Smart || shape == BannerShape::AnchoredAdaptive) {
            view->SetFullWidth(true);
            view->SetBackground(engine::kBlack);
        }
        // Nothing appears yet, since the view also waits for SetLoaded, which comes after Load.
        view->SetShown(true);
        view->impression.Add(*this, [this] { ReportImpression(this); });
        // A house ad leads nowhere, so what its click opens is closed at once.
        view->clicked.Add(*this, [this] {
            RaiseInTurn(this, &SecondNetworkAd::clicked, &SecondNetworkAd::opened, &SecondNetworkAd::closed);
        });
    }

    ~HouseBanner() override {
        // The world holds the view's object, so it would outlive the banner if it were not
        // destroyed here. The test covers a view that has gone already.
        if (view) view->Object().Destroy();
    }

    void Load(const AdRequest&) override {
        stage.Later({*this, [this] {
                         view->SetLoaded();
                         loaded.Raise();
                     }});
    }

    void Show() override { view->SetShown(true); }
    void Hide() override { view->SetShown(false); }
    void MoveTo(BannerEdge edge) override { view->SetPosition(PositionOf(edge)); }

private:
    HouseAdStage& stage;
    engine::Ref<HouseAdView> view;
};

// An ad for a single showing. It is ready from construction, and `used` turns true for good at the
// first Show.
class HouseFullScreenAd final : public FullScreenAd {
public:
    HouseFullScreenAd(HouseAdStage& stage, AdFormat format) : stage(stage), format(format) {}

    bool CanShow() const override { return !used; }

    void Show() override {
        // Marks the ad as used and yields the earlier value: false for the first call, which goes
        // on, and true for the next, which fails. As the mark is set on queuing and not on
        // opening, two calls in one frame cannot queue the ad twice.
        if (std::exchange(used, true)) {
            return stage.Later({*this, [this] { showFailed.Raise("The ad has already been shown."); }});
        }
        stage.Present({
            .format = format,
            .opened = {*this, &HouseFullScreenAd::OnOpened},
            .clicked = {*this, [this] { clicked.Raise(); }},
            .closed = {*this, [this] { closed.Raise(); }},
        });
    }

private:
    void OnOpened() {
        // Taken before the event, because a listener of `opened` may destroy this ad. After that
        // only the local Ref may be used, not the members.
        const engine::Ref<SecondNetworkAd> self = this;
        opened.Raise();
        ReportImpression(self);
    }

    HouseAdStage& stage;
    AdFormat format;
    bool used = false;
};

}  // namespace

void HouseSecondNetwork::Start(engine::Callback<const std::vector<AdapterStatus>&> onStarted) {
    const AdapterStatus own{"House" + std::string{kOwnAdapter}, "The game's own ads", true};
    stage.Later({*this, [onStarted, own] { onStarted({own}); }});
}

std::unique_ptr<BannerView> HouseSecondNetwork::CreateBanner(const std::string& /*unit*/, BannerShape shape,
                                                             BannerEdge edge) {
    return std::make_unique<HouseBanner>(stage, shape, edge);
}

void HouseSecondNetwork::Load(AdFormat format, const std::string& /*unit*/, const AdRequest&,
                              engine::Callback<AdLoadResult&> onDone) {
    stage.Later({*this, [this, format, onDone] {
                     // Passed by reference, so that the receiver can move the ad out. One that is
                     // not taken is destroyed when this callback ends.
                     AdLoadResult result{.ad = std::make_unique<HouseFullScreenAd>(stage, format)};
                     onDone(result);
                 }});
}

}  // namespace services
