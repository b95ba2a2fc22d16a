#include <fmt/core.h>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "soak/Bot.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr double kMinutes = 30;
/// An offer that opens sooner after the player last did or was shown something lands on top of it.
constexpr double kLeastCalmSeconds = 2;
constexpr float kStillSpeed = 0.3f;  ///< Metres a second.

bool ShowsPanel(const SceneObject& object) {
    if (!object.IsActive()) return false;
    const auto* image = object.Get<Image>();
    return (image && image->blocksTouches) ||
           std::ranges::any_of(object.Children(), [](const auto& child) { return ShowsPanel(*child); });
}

bool Shows(const Ref<Text>& label) {
    return label && label->Object().IsActiveInHierarchy();
}

/// Counts the offers that open by themselves, and those among them that open while the player is busy:
/// moving, with a finger on a control, or within moments of a panel, a pop-up or a notice.
class OfferWatch final : public System {
public:
    struct Tally {
        int opened = 0;
        int untimely = 0;
        double calm = 0;  ///< Seconds in a level at rest, after the calm that follows being busy.
    };

    explicit OfferWatch(World& world) : world(world) {}

    Tally* tally = nullptr;

private:
    void OnPresent() override {
        seconds += std::min(world.GetTime().unscaledDelta, Time::kLongestFrame);
        const auto& manager = GameManager::Instance;
        const auto& scheduler = InterstitialAdsScheduler::Instance;
        if (world.IsPaused() || !manager || !manager->playerActionMaster || !scheduler) return;

        const bool offerShown =
            (scheduler->rewardedadspanel && scheduler->rewardedadspanel->IsActive()) ||
            (scheduler->interstitialOfferPanel && scheduler->interstitialOfferPanel->IsActive());
        if (offerShown && !offerWasShown && tally) {
            ++tally->opened;
            if (seconds - lastBusy < kLeastCalmSeconds) ++tally->untimely;
        }
        offerWasShown = offerShown;
        if (tally && seconds - lastBusy >= kLeastCalmSeconds + 1)
            tally->calm += world.GetTime().unscaledDelta;

        const Vec3 at = manager->playerActionMaster->Object().Position();
        const float delta = world.GetTime().delta;
        const bool moving = delta > 0 && glm::length(Flattened(at - lastAt)) / delta > kStillSpeed;
        lastAt = at;
        Ui& ui = world.Use<Ui>();
        const bool touching = std::ranges::any_of(ui.ReachableControls(), &Control::IsHeld);
        const bool panel = std::ranges::any_of(
            ui.ScreenCanvases(), [](const Canvas* canvas) { return ShowsPanel(canvas->Object()); });
        if (moving || touching || panel || Shows(manager->moneyDeductText) ||
            Shows(manager->allBasesFullText))
            lastBusy = seconds;
    }

    World& world;
    double seconds = 0;
    double lastBusy = -1000;
    bool offerWasShown = false;
    Vec3 lastAt{0};
};

/// A newcomer at the start speed who goes about the town's errands, and now and then stops to look round,
/// as a player who reads the screen does. It closes whatever opens by the buttons meant for that.
class OfferBot : public Bot, public testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        seed = GetParam();
        StartIn(scenes::kDayLevel, ReturningPlayer());
        referee.Watch(GetWorld());
        GetWorld().Use<OfferWatch>().tally = &tally;
    }

    static BaseController& Home() { return *GameManager::Instance->playerBases->front(); }

    bool GoTo(const Ref<SceneObject>& target, float tolerance, float seconds) {
        const double deadline = referee.SecondsWatched() + seconds;
        while (target && !HasFailure() && referee.SecondsWatched() < deadline) {
            if (!Driver().CanTouch("Stick")) {
                LetGoOfTheStick();
                Settle();
            } else if (WalkOnTowards(*target, tolerance, 0.5f)) {
                LetGoOfTheStick();
                return true;
            }
        }
        LetGoOfTheStick();
        return false;
    }

    Gizmit* NearestFree() const {
        Gizmit* nearest = nullptr;
        const Vec3 here = Player().Position();
        const float lineZ = Named("RunLine").Position().z;
        for (Gizmit* gizmit : GetWorld().FindAll<Gizmit>()) {
            const Vec3 at = gizmit->Object().Position();
            if (gizmit->owner != Gizmit::OwnerType::None || at.z > lineZ) continue;
            if (!nearest || glm::distance(at, here) < glm::distance(nearest->Object().Position(), here))
                nearest = gizmit;
        }
        return nearest;
    }

    void Errand() {
        Settle();
        const Ref<Gizmit> free = NearestFree();
        if (free && GoTo(free->Object(), 1.2f, 20)) TryTap("PickUp");
        const Ref<BaseSlot> slot = Home().FindNearestEmptySlot();
        if (slot && Hands().IsCarrying() && GoTo(slot->Object(), 0.8f, 60)) TryTap("Interact");
        for (const auto& each : Home().slots) {
            if (each && each->HoldsGizmit() && each->storedCash > 0)
                std::ignore = GoTo(each->Object(), 0.5f, 15);
        }
        if (!Home().HasFreeSlot() && GoTo(Home().slots.front()->Object(), 0.8f, 15) && TryTap("Interact") &&
            GoTo(Named("StallSellZone"), 0.8f, 30))
            TryTap("Sell");
        RunFor(dice.Range(0, 15));  // Looks round, or reads the goal card.
    }

    OfferWatch::Tally tally;
    Random dice{GetParam()};
};

TEST_P(OfferBot, NewcomersInTownAreOfferedAFewTimesInHalfAnHourAndNeverWhileBusy) {
    while (referee.SecondsWatched() < kMinutes * 60 && !HasFailure()) Errand();
    fmt::print("offers to a newcomer in town: {} in {:.0f} min, {} while busy, {:.0f} s at rest\n",
               tally.opened, kMinutes, tally.untimely, tally.calm);
    EXPECT_EQ(tally.untimely, 0);
    EXPECT_GE(tally.opened, 1) << "offers still come, in the calm";
    EXPECT_LE(tally.opened, 6);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OfferBot, testing::Values(1, 2, 3));

}  // namespace
}  // namespace test
