/*
 * Plays the game through its screens to check the consent question, the two ad offers and the
 * places where ads are drawn. The offer tests restart the scheduler with a very short first delay,
 * bring the player into some state, and look for an offer on screen. An offer that is held back is
 * then awaited for a whole interval, to show that the state alone was in its way. Panels and
 * offers are closed again before the next case, since whatever stays open would hold back the
 * following offer.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/Ui.h"
#include "game/ads/Consent.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/ads/OfferGuard.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerHitReaction.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace game::scenes;

class AdsPlayTest : public PlayTest {
protected:
    /// Lets an offer fall due at once instead of minutes from now, once the calm that follows whatever the
    /// player last did or closed is over.
    void HurryOffer() {
        // Without this wait an offer could be held back by the last tap or closed panel rather
        // than by what the test is about.
        RunFor(The<game::OfferGuard>().calmSeconds);
        auto& scheduler = The<game::InterstitialAdsScheduler>();
        scheduler.firstDelay = 0.1f;
        // Switching the scheduler off and on makes it count from the new firstDelay. The offer
        // falls due after 0.1 s, well inside the 0.5 s that follow.
        scheduler.SetEnabled(false);
        scheduler.SetEnabled(true);
        RunFor(0.5f);
    }

    /// Declines offers until the one called `name` comes.
    testing::AssertionResult Reach(const std::string& name) {
        // Which offer comes next is not set here, so the other one may turn up first. Twenty tries
        // bound the search.
        for (int tries = 0; tries < 20; ++tries) {
            HurryOffer();
            if (IsOnScreen(name)) return testing::AssertionSuccess();
            Driver().TapKey(engine::Key::Escape);
        }
        return testing::AssertionFailure() << name << " never opened";
    }

    /// Expects the ad to be on screen and clear of every control that can be touched, and those controls to
    /// be large enough for a thumb and clear of one another, on every screen that the game supports.
    void ExpectCoversNoControl(const std::string& adName) {
        auto& ui = GetWorld().Use<engine::Ui>();
        for (const engine::Vec2 screen : SupportedScreens()) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
            GetWorld().Use<engine::Input>().SetScreenSize(screen);
            engine::SceneObject* ad = Driver().FindOnScreen(adName);
            ASSERT_TRUE(ad) << adName << " in " << GetWorld().SceneName();
            // The box has to be read while the ad is still showing, because the next line hides
            // it.
            const engine::Box adBox = *ui.ScreenBoxOf(*ad);
            // Hidden for the moment, so that the ad itself is not gathered among the controls it
            // is compared with.
            ad->SetActive(false);
            for (const auto& [name, box] : ExpectThumbSizedControls()) {
                // Width and height of the overlap; a negative value is a gap. Boxes from 0 to 100
                // and from 90 to 150 share 100 - 90 = 10 on that axis. Both axes must exceed half
                // a unit to count, so edges that merely touch pass.
                const engine::Vec2 shared = glm::min(box.max, adBox.max) - glm::max(box.min, adBox.min);
                EXPECT_FALSE(shared.x > 0.5f && shared.y > 0.5f) << name;
            }
            ad->SetActive(true);
        }
    }
};

TEST_F(AdsPlayTest, TheSplashTakesTheAnswerAndLeadsOnAfterEightSecondsWhateverWasPressed) {
    Boot();
    RunFor(1);
    EXPECT_TRUE(ScreenShows("Version 1.2.3"));
    for (const char* button : {"ConsentOk", "ConsentMore", "ConsentWithdraw", "Privacy"}) Tap(button);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(testing::EndsWith("/privacy")));

    ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == kStart; }));
    // The clock starts again with Boot(), so this is the time spent on the splash, the first
    // second included.
    EXPECT_NEAR(GetWorld().GetTime().now, 8, 0.05);

    Boot();
    Step();
    // The last answer given before was ConsentWithdraw, and it has outlived the restart.
    EXPECT_FALSE(game::HasAdConsent(GetWorld()));
    Tap("ConsentMore");
    Tap("ConsentAllow");
    EXPECT_TRUE(game::HasAdConsent(GetWorld()));
}

TEST_F(AdsPlayTest, TheSplashWaitsForAnAnswerWhileTheChoicesAreOpenAndThenNeverAsksAgain) {
    Boot();
    RunFor(1);
    Tap("ConsentMore");
    // Longer than the 8 seconds after which the splash otherwise leads on, so the open choices
    // must be what holds it.
    RunFor(12);
    ASSERT_TRUE(IsOnScreen("ConsentWithdraw"));
    Tap("ConsentWithdraw");
    // The time is long up, so the answer leads on almost at once.
    ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == kStart; }, 0.1f));

    Boot();
    Step();
    EXPECT_FALSE(game::HasAdConsent(GetWorld()));
    EXPECT_FALSE(IsOnScreen("ConsentQuestion"));
    EXPECT_TRUE(ScreenShows("Ads will not be chosen to suit you."));

    // Keys alone answer as well.
    Tap("ConsentMore");
    // Enter stands for allowing and Escape for withdrawing. Each is pressed when the opposite
    // answer is in force, so a key that did nothing would show.
    Driver().TapKey(engine::Key::Enter);
    EXPECT_TRUE(game::HasAdConsent(GetWorld()));
    Tap("ConsentMore");
    Driver().TapKey(engine::Key::Escape);
    EXPECT_FALSE(game::HasAdConsent(GetWorld()));
}

TEST_F(AdsPlayTest, TheCoinOfferPaysForAWholeVideoOnlyEvenWithNoNetworkAtAll) {
    device.reachability = engine::Reachability::None;
    StartIn(kDayLevel);
    ASSERT_TRUE(Reach("CoinOffer"));
    const std::int64_t before = Record().playerMoney;

    Tap("WatchCoinOffer");
    // Too short for the reward: closing the video now pays nothing, and the offer stays open with
    // the game paused, ready for a second try.
    RunFor(3);
    Tap("CloseAd");
    RunFor(3);
    EXPECT_EQ(Record().playerMoney, before);
    EXPECT_TRUE(The<game::GameManager>().PauseGame);

    Tap("WatchCoinOffer");
    RunFor(5.2f);
    Tap("CloseAd");
    // The aborted first video must not count, so the sum is exactly one reward above the start.
    EXPECT_EQ(Record().playerMoney, before + 60000);
    EXPECT_FALSE(IsOnScreen("CoinOffer") || The<game::GameManager>().PauseGame || GetWorld().IsPaused());
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/reports.jsonl"));
}

TEST_F(AdsPlayTest, TheBreakOfferShowsOneAdAndNoOfferLandsOnAnOpenPanel) {
    StartIn(kFishingLevel);
    ASSERT_TRUE(Reach("BreakOffer"));
    Tap("WatchBreakOffer");
    // Unlike the video of the coin offer, this ad can be closed after two steps.
    Step(2);
    Tap("CloseAd");
    Step(5);
    EXPECT_FALSE(IsOnScreen("BreakOffer") || The<game::GameManager>().PauseGame || GetWorld().IsPaused());

    The<game::GameManager>().Restart();
    HurryOffer();
    EXPECT_FALSE(IsOnScreen("BreakOffer") || IsOnScreen("CoinOffer"));
}

/// An offer that falls due while the player could lose something is skipped; the next one comes as due.
TEST_F(AdsPlayTest, NoOfferLandsWhileThePlayerCarriesIsDownOrIsInOrAboutToGoIntoTheRun) {
    StartIn(kDayLevel);
    // A rival's blow would knock the player down or scatter the gizmit, and so mix one moment with
    // another.
    for (auto* rival : GetWorld().FindAll<game::EnemyActionMaster>()) rival->Object().SetActive(false);
    const engine::Vec3 line = Named("RunLine").Position();
    const auto offered = [&] { return IsOnScreen("CoinOffer") || IsOnScreen("BreakOffer"); };
    const auto carry = [&] {
        game::Gizmit* free = nullptr;
        // An ASSERT inside a lambda leaves that lambda and not the test, so a failure here is
        // recorded while the loop over the moments goes on.
        ASSERT_TRUE(RunUntil([&] {
            for (game::Gizmit* gizmit : GetWorld().FindAll<game::Gizmit>()) {
                if (gizmit->owner == game::Gizmit::OwnerType::None && gizmit->Object().Position().z < 0)
                    free = gizmit;
            }
            return free != nullptr;
        }));
        ASSERT_TRUE(WalkTo(free->Object(), 1));
        Tap("PickUp");
    };
    const auto placeIt = [&] {
        ASSERT_TRUE(WalkTo(The<game::GameManager>().playerBases->front()->slots.front()->Object(), 0.8f));
        Tap("Interact");
    };
    const auto goHome = [&] { ASSERT_TRUE(WalkTo(Named("PlayerSpawn").Position())); };
    // `enter` brings the moment about and `leave` ends it. The lambdas refer to locals of this
    // test, so the table must not outlive it.
    const struct {
        const char* moment;
        std::function<void()> enter, leave;
    } moments[] = {
        {"carrying", carry, placeIt},
        {"knocked down",
         [&] { The<game::PlayerHitReaction>().OnHitByEnemy(Player().Position() + engine::kForward); },
         [&] { ASSERT_TRUE(RunUntil([&] { return !The<game::PlayerHitReaction>().IsDown(); })); }},
        // With no wave announced, so that only the line holds the offer back.
        {"in the run",
         [&] {
             ASSERT_TRUE(WalkTo(line + engine::kForward * 3.0f, 0.5f));
             ASSERT_TRUE(RunUntil([&] { return !IsOnScreen("WaveWarning"); }, 40));
         },
         goHome},
        {"warned at the line",
         [&] {
             // Two metres short of the line, the player is still outside the run; the announced
             // wave is what must hold the offer back.
             ASSERT_TRUE(WalkTo(line - engine::kForward * 2.0f, 0.5f));
             ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 40));
         },
         goHome},
    };
    for (const auto& [moment, enter, leave] : moments) {
        enter();
        HurryOffer();
        EXPECT_FALSE(offered()) << moment;
        leave();
        // The skipped offer is not made up for at once, so the wait covers one full interval and a
        // second to spare.
        EXPECT_TRUE(RunUntil(offered, The<game::InterstitialAdsScheduler>().intervalSeconds + 1)) << moment;
        if (offered()) Driver().TapKey(engine::Key::Escape);
    }
}

/// Nor while the player walks, rests a finger on the stick or the view, or has just closed a panel or been
/// told of a gain; it comes in the calm after.
TEST_F(AdsPlayTest, NoOfferLandsWhileThePlayerIsBusyOrJustAfterwards) {
    StartIn(kDayLevel);
    for (auto* rival : GetWorld().FindAll<game::EnemyActionMaster>()) rival->Object().SetActive(false);
    auto& scheduler = The<game::InterstitialAdsScheduler>();
    auto& input = GetWorld().Use<engine::Input>();
    const auto offered = [&] { return IsOnScreen("CoinOffer") || IsOnScreen("BreakOffer"); };
    // HurryOffer() would not do here: it first waits for the calm, and by then the effect of a
    // closed panel or a message would be over.
    const auto dueNow = [&] {
        scheduler.firstDelay = 0.1f;
        scheduler.SetEnabled(false);
        scheduler.SetEnabled(true);
        RunFor(0.5f);
    };
    // Shared by the `enter` and `leave` of the touch cases, since the finger that was put down is
    // the one to lift.
    engine::PointerId finger{};
    const struct {
        const char* moment;
        std::function<void()> enter, leave;
    } moments[] = {
        {"walking", [&] { input.PressKey(engine::Key::W); }, [&] { input.ReleaseKey(engine::Key::W); }},
        {"a thumb on the stick", [&] { finger = Driver().Press("Stick"); }, [&] { Driver().Lift(finger); }},
        {"a finger on the view", [&] { finger = Driver().Press("CameraDrag"); },
         [&] { Driver().Lift(finger); }},
        {"the pause just closed",
         [&] {
             Tap("Pause");
             RunFor(0.5f);
             Tap("Resume");
             // With this half second and the 0.1 s delay, the offer falls due about 0.6 s after
             // Resume, which must still lie within calmSeconds.
             RunFor(0.5f);
         },
         [] {}},
        {"a gain told", [] { game::GameManager::Instance->ShowMoneyGain(245); }, [] {}},
        {"a catch told", [] { game::GameManager::Instance->ShowCenterMessage("You caught Capwick!", 2); },
         [] {}},
    };
    for (const auto& [moment, enter, leave] : moments) {
        // Lets the calm after the previous case run out, so that it cannot hold back the offer in
        // place of the moment under test.
        RunFor(The<game::OfferGuard>().calmSeconds);
        enter();
        dueNow();
        EXPECT_FALSE(offered()) << moment;
        leave();
        EXPECT_TRUE(RunUntil(offered, scheduler.intervalSeconds + 1)) << moment;
        if (offered()) Driver().TapKey(engine::Key::Escape);
    }
}

TEST_F(AdsPlayTest, TheShippedAdsCoverNoControl) {
    // The day level comes last because the shop and pause steps below go on in it.
    for (const char* scene : {kMainMenu, kWeaponSelection, kCharacterSelection, kFishingLevel, kDayLevel}) {
        StartIn(scene);
        RunFor(1);
        ExpectCoversNoControl("BannerAd");
    }
    Tap("OpenShop");
    RunFor(1);
    ExpectCoversNoControl("BannerAd");
    Tap("CloseShop");
    RunFor(1);
    Driver().TapKey(engine::Key::Escape);
    ExpectCoversNoControl("RectangleAd");
    Driver().TapKey(engine::Key::Escape);
    EXPECT_FALSE(IsOnScreen("RectangleAd"));

    Driver().TapKey(engine::Key::Escape);
    Tap("GoHome");
    EXPECT_FALSE(IsOnScreen("RectangleAd")) << "over the loading screen";
}

}  // namespace
}  // namespace test
