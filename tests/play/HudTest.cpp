/*
 * Covers what the player touches and reads during a level: the layout of the controls, hand items,
 * stealing, selling, pausing, the stalls and the ways out. Tests start from a prepared save, send
 * taps and keys, and compare the screen with the state held by the game manager, the player's
 * action master and the save record. Actions that move money or leave the scene are mostly tapped
 * twice, since a second tap must not repeat them. Where a scene is left, a reference to the old
 * player going empty marks the moment it is gone.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/ads/OfferGuard.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "play/PlayTest.h"
#include "services/ads/house/HouseAdView.h"

namespace test {
namespace {

using namespace engine;
using namespace game::scenes;

class HudTest : public PlayTest {
protected:
    game::GameManager& Manager() const { return The<game::GameManager>(); }
    game::PlayerActionMaster& Hands() const { return The<game::PlayerActionMaster>(); }
    game::BaseSlot& HomeSlot(std::size_t index) const {
        return *Manager().playerBases->front()->slots[index];
    }

    // One slot is filled and already holds 500 in cash. Walking onto that slot collects it, so
    // tests that compare money read the balance after the walk.
    void StartWithAGizmitAtHome() {
        game::GameSaveData save = ReturningPlayer();
        save.playerBases = {
            {.slots = {{.filled = true, .gizmitName = "Zestling", .storedCash = 500, .owner = 1}}}};
        StartIn(kDayLevel, save);
    }

    /// Two taps on one spot, whatever lies there by the second.
    void DoubleTap(std::string_view name) {
        ASSERT_TRUE(Driver().CanTouch(name));
        // The spot is worked out before the first tap, because that tap may hide the control and
        // leave nothing to find by name.
        const Vec2 spot = GetWorld().Use<Ui>().ScreenBoxOf(*Driver().FindOnScreen(name))->Centre();
        Tap(name);
        Driver().TapAt(spot);
    }

    /// The stall's panel covers the stick before the walk is over.
    void OpenStall(const std::string& name) {
        (void)WalkTo(Named("Stall" + name + "Zone"));
        // The name leads to both the zone and the panel: "Speed" walks to StallSpeedZone and
        // expects SpeedPanel.
        ASSERT_TRUE(IsOnScreen(name + "Panel"));
    }

    // The scene keeps its name when restarted, so the name cannot tell when the new one is there.
    // The reference to the old player turns empty once that player is destroyed.
    void Reload() {
        const Ref<SceneObject> before = Player();
        Tap("Pause");
        Tap("Restart");
        ASSERT_TRUE(RunUntil([&] { return !before; }));
        Step(2);
    }
};

TEST_F(HudTest, ControlsThatCanShowTogetherKeepApartOnScreenAndLargeEnoughForAThumb) {
    StartIn(kDayLevel);
    Tap("BatToggle");
    // Switched on by hand so that the layout is tested with them present, without having to bring
    // about the situation each one belongs to.
    for (const char* name : {"PickUp", "Interact", "Sell"}) Named(name).SetActive(true);
    Ui& ui = GetWorld().Use<Ui>();

    // Three screen shapes: 4:3, 16:9 and 21:9.
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{800, 450}, Vec2{2520, 1080}}) {
        GetWorld().Use<Input>().SetScreenSize(size);
        std::vector<std::pair<std::string, Box>> placed;
        for (const Control* control : GetWorld().FindAll<Control>()) {
            const SceneObject& object = control->Object();
            const std::optional<Box> box = ui.ScreenBoxOf(object);
            // A control without a box is not on screen. Drag areas are left out because other
            // controls may lie within them, which would count as an overlap here.
            if (!box || object.Get<DragArea>()) continue;
            // Half a pixel of room on each side, so that rounding at the screen's edge does not
            // fail the test.
            const Box screen{Vec2{-0.5f}, size + 0.5f};
            EXPECT_TRUE(screen.Contains(box->min) && screen.Contains(box->max)) << object.name;
            if (!object.GetInParents<services::HouseAdView>()) {  // An ad's size is the network's.
                // The shorter side must reach a tenth of the screen's height, less half a pixel:
                // 44.5 on a screen 450 high.
                EXPECT_GE(std::min(box->Size().x, box->Size().y), size.y / 10 - 0.5f) << object.name;
            }
            for (const auto& [name, other] : placed) {
                // The size of the area both boxes cover. They overlap only if it is positive on
                // both axes: sharing 10 across but -5 down means they are apart, and boxes that
                // merely touch share 0 and pass.
                const Vec2 shared = glm::min(box->max, other.max) - glm::max(box->min, other.min);
                EXPECT_FALSE(shared.x > 0 && shared.y > 0) << object.name << " lies on " << name;
            }
            placed.emplace_back(object.name, *box);
        }
        // Keeps the test from passing on a nearly empty screen, where there would be little to
        // compare.
        EXPECT_GE(placed.size(), 13u);
    }
}

TEST_F(HudTest, EachHandItemAnswersItsKeyAndBringsItsOwnSwingButton) {
    StartIn(kDayLevel);
    int swings = 0;
    game::PlayerActionMaster::OnHitRecord.Add(Hands(), [&swings] { ++swings; });
    // The last member is a reference to the live field, so held shows the state after the key
    // press and not the one when the table was built.
    const std::tuple<Key, const char*, const char*, const bool&> items[] = {
        {Key::Digit1, "BatToggle", "SwingBat", Hands().hasBaseBallBat},
        {Key::Digit2, "SlapToggle", "SwingSlap", Hands().hasslapHand},
        {Key::Digit3, "WeaponToggle", "SwingWeapon", Hands().hasspecialWeapon}};

    for (const auto& [key, toggle, swing, held] : items) {
        SCOPED_TRACE(toggle);
        swings = 0;
        Driver().TapKey(key);
        EXPECT_TRUE(held);
        Tap(swing);
        Driver().TapKey(Key::F);
        Tap(toggle);
        EXPECT_FALSE(IsOnScreen(swing));
        Driver().TapKey(Key::F);
        // The button gives the first swing and F the second. The F pressed after the item was put
        // away must add none.
        EXPECT_EQ(swings, 2);
    }
}

TEST_F(HudTest, TouchAloneJumpsTurnsTheCameraAndSnapsHome) {
    StartIn(kDayLevel);
    RunFor(0.3f);
    const Vec3 home = Player().Position();
    Tap("Jump");
    EXPECT_TRUE(RunUntil([&] { return Player().Position().y > home.y + 1; }, 1));

    Driver().Drag("CameraDrag", {300, 0});
    RunFor(0.5f);
    // An x above 0.5 takes a turn of at least 30 degrees away from looking straight along z.
    EXPECT_GT(Camera::Main(GetWorld())->Object().Forward().x, 0.5f);

    ASSERT_TRUE(WalkTo(home + kForward * 20.0f));
    RunFor(0.5f);
    Tap("BackToBase");
    RunFor(0.5f);
    EXPECT_LT(glm::distance(Player().Position(), home), 0.3f);
}

TEST_F(HudTest, TheStealKeyShowsOnlyBesideARivalsGizmit) {
    StartWithAGizmitAtHome();
    ASSERT_TRUE(WalkTo(HomeSlot(0).Object()));
    EXPECT_TRUE(IsOnScreen("Interact"));
    EXPECT_FALSE(IsOnScreen("Steal"));

    const game::BaseSlot& loot = *Manager().enemyBases->front()->slots.front();
    // The rival's slot may still be empty at the start, so it gets up to 30 seconds to fill. The
    // player is then placed on it directly instead of walking there.
    ASSERT_TRUE(RunUntil([&] { return loot.HoldsGizmit(); }, 30));
    Player().SetWorldPose(loot.Object().WorldPose());
    Step(2);
    EXPECT_FALSE(IsOnScreen("Interact"));
    Tap("Steal");
    EXPECT_TRUE(Hands().IsCarrying());
    EXPECT_FALSE(IsOnScreen("Steal"));
    EXPECT_TRUE(ScreenShows("Carry it home"));
}

TEST_F(HudTest, ACarriedGizmitSellsOnceAtTheStall) {
    StartWithAGizmitAtHome();
    ASSERT_TRUE(WalkTo(HomeSlot(0).Object()));
    Tap("Interact");
    ASSERT_TRUE(Hands().IsCarrying());
    const std::int64_t price = Hands().carriedGizmit()->sellPrice;
    // Read only now, when the walk to the slot has already collected its cash. The price is taken
    // before the sale, while the gizmit is still in hand.
    const std::int64_t expected = Record().playerMoney + price;

    ASSERT_TRUE(WalkTo(Named("StallSellZone")));
    EXPECT_TRUE(ScreenShows("Sell $" + game::GameManager::FormatMoney(price)));
    // The second tap lands where the button was and must not pay again.
    DoubleTap("Sell");
    EXPECT_EQ(Record().playerMoney, expected);
    EXPECT_TRUE(ScreenShows("$" + game::GameManager::FormatMoney(expected)));
    EXPECT_FALSE(IsOnScreen("Sell"));
}

TEST_F(HudTest, PauseStopsTheLevelAndEscapeBacksOutOnePanelAtATime) {
    StartWithAGizmitAtHome();
    Driver().TapKey(Key::Escape);
    const Vec3 position = Player().Position();
    const int cash = HomeSlot(0).storedCash;
    HoldKey(Key::W, 2);
    // Compared exactly, since a paused level must not move the player even slightly. The slot's
    // cash standing still shows that the level's own time has stopped too, not only the controls.
    EXPECT_EQ(Player().Position(), position);
    EXPECT_EQ(HomeSlot(0).storedCash, cash);
    EXPECT_FALSE(Driver().CanTouch("BackToBase"));

    Tap("OpenSettings");
    RunFor(0.5f);
    Tap("MusicToggle");
    EXPECT_EQ(Record().GameMusicStatus, 0);
    // The first Escape closes the settings and uncovers the pause panel. Only the next one resumes
    // the level, after which the cash grows again.
    Driver().TapKey(Key::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(Driver().CanTouch("Resume"));

    Driver().TapKey(Key::Escape);
    RunFor(2);
    EXPECT_GT(HomeSlot(0).storedCash, cash);
}

TEST_F(HudTest, KeysNeitherWalkNorPickUpNorSwingBehindAnOpenPanel) {
    StartIn(kDayLevel);
    Driver().TapKey(Key::Digit1);
    int swings = 0;
    game::PlayerActionMaster::OnHitRecord.Add(Hands(), [&swings] { ++swings; });
    // Tries walking, swinging and picking up in turn and reports which of them worked. It needs
    // the bat in hand and no gizmit carried, so the call that is expected to succeed comes last.
    const auto keysPlay = [&] {
        const Vec3 from = Player().Position();
        HoldKey(Key::W, 0.5f);
        const bool walked = glm::distance(Flattened(Player().Position()), Flattened(from)) > 0.3f;
        const int swung = swings;
        Driver().TapKey(Key::F);
        // A free gizmit at the player's feet, for the pick-up key.
        const auto gizmits = GetWorld().FindAll<game::Gizmit>();
        const auto free = std::ranges::find(gizmits, game::Gizmit::OwnerType::None, &game::Gizmit::owner);
        // ASSERT cannot be used in a lambda that returns a value, so the missing gizmit is
        // reported here and the next line guards the access itself.
        EXPECT_NE(free, gizmits.end());
        if (free != gizmits.end()) (*free)->Object().SetPosition(Player().Position() + Player().Forward());
        Step();
        Driver().TapKey(Key::E);
        return std::tuple{walked, swings > swung, Hands().IsCarrying()};
    };
    auto& scheduler = The<game::InterstitialAdsScheduler>();
    const std::pair<std::string, std::function<void()>> panels[] = {
        {"an offer",
         [&] {
             RunFor(The<game::OfferGuard>().calmSeconds);  // Not straight after the keys were tried.
             // The short delay is set first, then switching off and on starts the wait again with
             // it, so the offer is up within the half second the loop allows.
             scheduler.firstDelay = 0.1f;
             scheduler.SetEnabled(false);
             scheduler.SetEnabled(true);
         }},
        {"the pause panel", [&] { Tap("Pause"); }},
        {"the shop", [&] { Tap("OpenShop"); }},
        {"a stall's panel", [&] { OpenStall("Speed"); }},
    };
    for (const auto& [panel, open] : panels) {
        SCOPED_TRACE(panel);
        open();
        RunFor(0.5f);
        // Shows that the panel really is open and covers the stick. Otherwise the keys would be
        // tried against nothing.
        ASSERT_FALSE(Driver().CanTouch("Stick"));
        EXPECT_EQ(keysPlay(), std::tuple(false, false, false)) << "walked, swung, picked up";
        Driver().TapKey(Key::Escape);
        RunFor(0.5f);
        ASSERT_TRUE(Driver().CanTouch("Stick"));
    }
    EXPECT_EQ(keysPlay(), std::tuple(true, true, true)) << "with no panel open";
}

TEST_F(HudTest, ToBaseClosesAStallsPanelAndGoesHome) {
    for (const std::string stall : {"Speed", "Capacity"}) {
        SCOPED_TRACE(stall);
        StartIn(kDayLevel);
        const Vec3 home = Player().Position();
        OpenStall(stall);
        Tap("BackToBase");
        RunFor(0.5f);
        EXPECT_FALSE(IsOnScreen(stall + "Panel"));
        EXPECT_LT(glm::distance(Player().Position(), home), 0.3f);
        EXPECT_TRUE(Driver().CanTouch("Stick"));
    }
}

TEST_F(HudTest, EachWayOutOfThePausePanelSavesAndLeavesOnce) {
    const std::pair<const char*, const char*> ways[] = {
        {"Restart", kDayLevel}, {"GoHome", kMainMenu}, {"SwitchMode", kFishingLevel}};
    for (const auto& [button, scene] : ways) {
        SCOPED_TRACE(button);
        StartWithAGizmitAtHome();
        ASSERT_TRUE(WalkTo(HomeSlot(0).Object()));
        const std::int64_t collected = Record().playerMoney;
        ASSERT_GE(collected, 500);

        const Ref<SceneObject> left = Player();
        // Cleared so that the count below covers only this departure. One finished load means the
        // second tap did not start another.
        log.lines.clear();
        Tap("Pause");
        DoubleTap(button);
        ASSERT_TRUE(RunUntil([&] { return !left; }));
        RunFor(0.5f);
        EXPECT_EQ(GetWorld().SceneName(), scene);
        EXPECT_EQ(log.Count("Loading Completed!"), 1);

        Kill();
        StartIn(kDayLevel);
        // Both halves of the collection must be in the save: the money gained and the slot
        // emptied.
        EXPECT_EQ(Record().playerMoney, collected);
        EXPECT_LT(HomeSlot(0).storedCash, 500) << "the cash could be collected twice";
    }
}

TEST_F(HudTest, TheLakesModeButtonLeadsBackToTown) {
    StartIn(kFishingLevel);
    Tap("Pause");
    Tap("SwitchMode");
    EXPECT_TRUE(WaitForScene(kDayLevel));
}

TEST_F(HudTest, UpgradesArePaidAtTheirStallsAndApplyFromTheNextLoad) {
    game::GameSaveData save = ReturningPlayer();
    // Enough for exactly one capacity upgrade at 160,000,000 and one speed upgrade at 10,000, so
    // the balance after each purchase shows whether the second tap paid again.
    save.playerMoney = 160'010'000;
    save.playercapacity = 4;
    StartIn(kDayLevel, save);
    // Walks for one second, so the distance serves as the speed. It moves the player each time it
    // is called.
    const auto distanceRun = [&] {
        const Vec3 from = Player().Position();
        HoldKey(Key::W, 1);
        return glm::distance(Player().Position(), from);
    };
    const float slow = distanceRun();

    OpenStall("Capacity");
    DoubleTap("BuyCapacity");
    // The first tap reaches the highest capacity and the second finds nothing left to buy.
    EXPECT_TRUE(ScreenShows("MAX"));
    EXPECT_EQ(Record().playerMoney, 10'000);
    Tap("CloseCapacity");

    OpenStall("Speed");
    EXPECT_TRUE(ScreenShows("$10K"));
    DoubleTap("BuySpeed");
    // The first tap spends the last 10,000, so the second is refused and the balance stays at 0
    // without going below it.
    EXPECT_TRUE(ScreenShows("Not enough money!"));
    EXPECT_EQ(Record().playerMoney, 0);
    Driver().TapKey(Key::Escape);
    // The purchase is recorded but the running level keeps the old value. Only the reload below
    // brings 5.
    EXPECT_EQ(Hands().carryCapacity, 4);

    Reload();
    EXPECT_EQ(Hands().carryCapacity, 5);
    // The speed should grow by a third, from 15 to 20, and the measured ratio may be off by 0.1.
    EXPECT_NEAR(distanceRun() / slow, 20.0f / 15, 0.1f);
}

}  // namespace
}  // namespace test
