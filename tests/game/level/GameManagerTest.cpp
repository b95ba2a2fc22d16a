/*
 * Runs a GameManager through frames of a test world and checks what the player sees and what the
 * save record holds, from money and notices to selling, the rewarded countdown and the ways out of
 * a level. The fixture adds the manager before a test body begins, and the first Step starts it
 * up, so anything that start-up reads has to be set before that Step. RunFor lets game time pass
 * for the timed checks. Record gives the state in memory and Stored the saved one, and some checks
 * rest on the difference. The last suite repeats one scenario for four exit buttons.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/LoadingScreen.h"
#include "game/level/PlayerNameSetup.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/player/PlayerActionMaster.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;
using test::Near;

class GameManagerTest : public test::GameTest {
protected:
    // Added by a member initialiser, so the manager exists but has not started when a test body
    // begins.
    GameManager& manager = AddGameManager();
};

TEST_F(GameManagerTest, TheBalanceIsShownSpentExactlyAndNeverWraps) {
    Step();
    manager.AddPlayerMoney(1'234'567);
    // One dollar more than the balance is refused and must leave it untouched; the exact amount
    // then empties it.
    EXPECT_FALSE(manager.TrySpendPlayerMoney(1'234'568));
    EXPECT_EQ(Shown(manager.playerMoneyText), "$1,234,567");
    EXPECT_TRUE(manager.TrySpendPlayerMoney(1'234'567));
    EXPECT_EQ(Shown(manager.playerMoneyText), "$0");

    // The balance stops at the largest value instead of wrapping to a negative one. Spending a
    // negative amount is accepted but must leave the balance at that limit; INT64_MIN has no
    // positive counterpart, so negating it would overflow.
    manager.AddPlayerMoney(INT64_MAX);
    manager.AddPlayerMoney(1);
    EXPECT_TRUE(manager.TrySpendPlayerMoney(INT64_MIN));
    EXPECT_EQ(Record().playerMoney, INT64_MAX);
    // The additions have not been saved: memory holds the limit while storage still has 0.
    EXPECT_EQ(Stored().playerMoney, 0);
}

TEST_F(GameManagerTest, TheNewestPopUpStaysItsFullTime) {
    Step();
    // The sign comes from the method and not from the amount, so -1500 shown as a gain reads +
    // $1,500.
    manager.ShowMoneyGain(-1500);
    EXPECT_EQ(Shown(manager.moneyDeductText), "+ $1,500");
    RunFor(1);
    manager.ShowMoneyDeduct(20);
    // The first pop-up's time runs out during this wait, and its end must not clear the second
    // one. That one came at 1.0 second, is still up at 2.1 and is gone at 2.3, so a pop-up lasts
    // between 1.1 and 1.3 seconds.
    RunFor(1.1f);
    EXPECT_EQ(Shown(manager.moneyDeductText), "- $20");
    EXPECT_EQ(manager.moneyDeductText->color, manager.spendColor);
    RunFor(0.2f);
    EXPECT_EQ(Shown(manager.moneyDeductText), "");
}

TEST_F(GameManagerTest, TheHomesFullTextStaysUntilANoticeEndsAndAPauseHoldsNotices) {
    Step();
    manager.ShowAllBasesFullMessage();
    // Unlike a notice, this text has no time limit and is still up after five seconds.
    RunFor(5);
    EXPECT_EQ(Notice(), "All homes full! Buy a new home.");
    manager.ShowCenterMessage("Hello");
    manager.PauseButtonClicked();
    RunFor(5);
    EXPECT_EQ(Notice(), "Hello");
    manager.ResumeButtonClicked();
    // Asked for while Hello is up, the full text may not outlast that notice: after 2.1 more
    // seconds of running time the label is empty. The five paused seconds did not count towards
    // the notice.
    manager.ShowAllBasesFullMessage();
    RunFor(2.1f);
    EXPECT_EQ(Notice(), "");
}

TEST_F(GameManagerTest, OverlappingShakesLeaveTheCameraAtRestEvenWhenCutShort) {
    const Vec3 rest{0, 2, -6};
    SceneObject& camera = manager.mainCamera->Object();
    camera.SetLocalPosition(rest);
    Text& runner = NewLabel();
    Step();

    // In each pass the first shake covers 0 to 0.2 seconds and the second 0.1 to 0.5. The cut
    // belongs in the last pass because it leaves the runner inactive.
    for (const bool cutShort : {false, true}) {
        manager.StartRoutine(manager.CameraShake(0.2f, 0.3f));
        RunFor(0.1f);
        // The second shake starts while the camera is displaced. It has to work from the true rest
        // position; with the current one as its base, the camera would end off centre.
        runner.StartRoutine(manager.CameraShake(0.4f, 0.1f));
        RunFor(0.2f);
        EXPECT_NE(camera.LocalPosition(), rest);
        // At 0.3 seconds the stronger shake is over, so the offset has to be small: within 0.15,
        // half the first shake's 0.3.
        EXPECT_TRUE(Near(camera.LocalPosition(), rest, 0.15f));
        // Deactivating the object ends its routine halfway, and the camera must be back at rest
        // without a further frame. The other branch runs to 0.6 seconds, past the end of the
        // second shake.
        cutShort ? runner.Object().SetActive(false) : RunFor(0.3f);
        EXPECT_EQ(camera.LocalPosition(), rest);
    }
}

TEST_F(GameManagerTest, APauseHoldsAShakeStillAndItFinishesAfterwards) {
    const SceneObject& camera = manager.mainCamera->Object();
    Step();
    manager.StartRoutine(manager.CameraShake(0.2f, 0.3f));
    manager.PauseButtonClicked();
    // No frame has run since the shake began, yet the camera must already be displaced, or the
    // pause would have nothing to hold.
    const Vec3 held = camera.LocalPosition();
    ASSERT_NE(held, kZero);
    RunFor(1);
    EXPECT_EQ(camera.LocalPosition(), held);

    manager.ResumeButtonClicked();
    // The pause used up none of the shake's 0.2 seconds: it still moves the camera at 0.1 and is
    // over by 0.3.
    RunFor(0.1f);
    EXPECT_NE(camera.LocalPosition(), held);
    EXPECT_NE(camera.LocalPosition(), kZero);
    RunFor(0.2f);
    EXPECT_EQ(camera.LocalPosition(), kZero);
}

TEST_F(GameManagerTest, AWeaponKeyThatNamesNoWeaponShowsTheFirstIcon) {
    manager.weaponImage = NewObject().Add<Image>();
    manager.weaponSprites = {Sprite{"portraits/weapon_1"}, Sprite{"portraits/weapon_2"}};
    // Keys count from 1 and icons from 0, so key 2 gives icon 1. Keys 0 and 3 lie just outside the
    // two sprites, and subtracting 1 from INT32_MIN before a range check would overflow.
    for (const auto& [key, icon] : {std::pair{2, 1u}, {0, 0u}, {3, 0u}, {INT32_MIN, 0u}}) {
        // Emptied each time so that the icon left by the previous key cannot satisfy the check.
        manager.weaponImage->sprite = {};
        Record().specialWeaponKey = key;
        manager.EnablePlayer();
        EXPECT_EQ(manager.weaponImage->sprite, manager.weaponSprites[icon]) << key;
    }
}

TEST_F(GameManagerTest, TheChosenSkinAloneIsShownAndBoundToTheRig) {
    SceneObject& rig = NewObject("Rig");
    auto& skins = rig.Add<PlayerObjectsToenable>();
    rig.Add<Animator>(std::make_shared<AnimationGraph>());
    const SceneObject& hips = rig.AddChild("Hips");
    // Shares its name with the rig's own hips but stands outside the rig, so the mesh must be
    // rebound from this object to the rig's. Nothing in the rig is called Tail, so that bone has
    // to stay as it is.
    SceneObject& foreignHips = NewObject("Hips");
    SceneObject& tail = NewObject("Tail");
    for (int i = 0; i < 2; ++i) {
        auto& mesh = rig.AddChild("Skin").Add<SkinnedMeshRenderer>(nullptr, std::vector<Mat4>{});
        mesh.bones = {foreignHips, tail};
        mesh.rootBone = foreignHips;
        skins.skinnedMeshRenderers.push_back(mesh);
        skins.objectstoActive.push_back({{rig.AddChild("Hat")}});
    }
    // Character ids count from 1, so id 2 shows the skin at index 1.
    Record().selectedCharacterId = 2;
    Step();
    // ActiveObjects takes an index from 0. With two skins, both 2 and -1 are out of range and must
    // leave the current choice alone.
    skins.ActiveObjects(2);
    skins.ActiveObjects(-1);

    for (const std::size_t i : {0u, 1u}) {
        EXPECT_EQ(skins.skinnedMeshRenderers[i]->Object().IsActive(), i == 1);
        EXPECT_EQ(skins.objectstoActive[i].objects[0]->IsActive(), i == 1);
    }
    const SkinnedMeshRenderer& shown = *skins.skinnedMeshRenderers[1];
    EXPECT_EQ(shown.bones[0], &hips);
    EXPECT_EQ(shown.bones[1], &tail);
    EXPECT_EQ(shown.rootBone, &hips);
}

TEST_F(GameManagerTest, ThePlayersButtonsWaitUntilThePlayerIsEnabled) {
    auto& player = NewObject("Player", {3, 0, 4}).Add<PlayerActionMaster>();
    const Quat facing = AroundAxis(kUp, 250);
    player.Object().SetRotation(facing);
    // The player is not enabled before the first Step, so these presses must neither equip the bat
    // nor make a sound.
    manager.ToggleBaseBall();
    manager.TriggerBaseBall();
    manager.OnSnapToHome();
    EXPECT_FALSE(player.hasBaseBallBat);
    EXPECT_TRUE(sounds.keys.empty());

    Step();
    // Moved to the origin so that the snap has work to do: home is the pose the player had at
    // start, (3, 0, 4) turned by 250 degrees.
    player.Object().SetWorldPose({});
    manager.ToggleBaseBall();
    manager.OnSnapToHome();
    EXPECT_TRUE(player.hasBaseBallBat);
    EXPECT_TRUE(Near(player.Object().Position(), {3, 0, 4}));
    EXPECT_LT(AngleBetween(player.Object().Rotation(), facing), 0.1f);
}

TEST_F(GameManagerTest, TheShopButtonAndTheNameFieldSayWhatTheyLack) {
    auto& naming = NewObject("Naming").Add<PlayerNameSetup>();
    Step();
    // Clearing what start-up may have logged leaves just the two clicks to account for the exact
    // list below.
    log.problems.clear();
    manager.ActiveGameShop();
    naming.OnChangeName();
    EXPECT_EQ(log.problems, (std::vector<std::string>{"There is no shop to open.",
                                                      "The name panel has no home or no input."}));
}

TEST_F(GameManagerTest, TheSellButtonServesTheSlotOrTheCarriedGizmitsButNeverBoth) {
    auto& player = NewObject("Player").Add<PlayerActionMaster>();
    auto& slot = NewObject("Base").Add<BaseController>().Object().AddChild("Slot").Add<BaseSlot>();
    const auto gizmitWorth = [this](int price) {
        auto& gizmit = NewObject("Gizmit").Add<Gizmit>();
        gizmit.sellPrice = price;
        return &gizmit;
    };
    // Raises the click event itself, so a sale passes through the listener on the button.
    const auto press = [this] { manager.sellButton->Get<Button>()->onClick.Raise(); };
    // Makes room for both gizmits that the player carries below.
    Record().playercapacity = 2;
    Step();

    slot.AssignGizmit(gizmitWorth(1000));
    manager.ShowSellButton(&slot);
    EXPECT_EQ(Shown(manager.sellButtonText), "Sell $1,000");

    player.RegisterCarriedGizmit(gizmitWorth(20));
    player.RegisterCarriedGizmit(gizmitWorth(3));
    manager.ShowShopSellButton();
    // Ignored while the carried gizmits are on offer; otherwise the next press would sell the
    // slot's gizmit for $1,000.
    manager.ShowSellButton(&slot);
    // A press sells one gizmit, in the order they were registered, and moves the offer to the
    // next. 20 + 3 gives 23, and the label ends empty.
    for (const char* offer : {"Sell $20", "Sell $3"}) {
        EXPECT_EQ(Shown(manager.sellButtonText), offer);
        press();
    }
    EXPECT_EQ(Shown(manager.sellButtonText), "");
    EXPECT_EQ(Record().playerMoney, 23);

    // The earlier request was dropped and not queued, so the slot has to ask again. 23 + 1,000
    // makes 1,023.
    manager.ShowSellButton(&slot);
    press();
    EXPECT_EQ(Shown(manager.sellButtonText), "");
    EXPECT_EQ(Record().playerMoney, 1023);
}

TEST_F(GameManagerTest, AStandEffectPlaysAtItsPlaceAndGoesBackToThePool) {
    const SceneObject& stand = NewObject("Stand", {4, 0, 7});
    // No prefabs are set yet, so this call has to pass without an effect, as does the later one
    // for a null stand.
    manager.PlayStandParticle(&stand);
    Ref<SceneObject> effect;
    manager.standParticlePrefabs = {{"Sparkle", [&effect](SceneObject& object) { effect = object; }}};
    manager.PlayStandParticle(nullptr);
    EXPECT_FALSE(effect);

    manager.PlayStandParticle(&stand);
    RunFor(1.9f);
    ASSERT_TRUE(effect && effect->IsActive());
    EXPECT_TRUE(Near(effect->Position(), {4, 0, 7}));
    RunFor(0.2f);
    // After 2.1 seconds the object still exists but is inactive: it was switched off for reuse,
    // not destroyed.
    EXPECT_TRUE(effect && !effect->IsActive());
}

TEST_F(GameManagerTest, TheRewardedCountdownCountsHoldsAndEndsEachFlowOnce) {
    std::string heard;
    const auto start = [&](char name) {
        manager.StartRewardedWarmup({manager,
                                     [&heard, name] {
                                         heard += {'+', name};
                                     }},
                                    {manager, [&heard, name] {
                                         heard += {'-', name};
                                     }});
    };
    Step();
    start('a');
    // The label opens at 4, yet the countdown takes less than four seconds: flow c below is
    // through it after 3.6.
    EXPECT_EQ(Shown(manager.rewardLoadingText), "AD IN 4 SEC");
    RunFor(1);
    world.SetTimeScale(0);
    // A time scale of 0 freezes the countdown, so five more seconds leave the label at 3.
    RunFor(5);
    EXPECT_EQ(Shown(manager.rewardLoadingText), "AD IN 3 SEC");
    world.SetTimeScale(1);

    // Starting b replaces a, whose callbacks are never heard. The first cancel reports -b; the
    // second cancel and the late reward find no flow and must stay silent.
    start('b');
    manager.CancelRewardedWarmup(true);
    manager.CancelRewardedWarmup(true);
    manager.OnRewardEarned();
    EXPECT_FALSE(manager.rewardLoadingPanel->IsActive());

    start('c');
    // The countdown is over and its panel hidden, but the flow stays active until the reward
    // arrives. The second reward call must not pay again, so +c is heard once.
    RunFor(3.6f);
    EXPECT_FALSE(manager.rewardLoadingPanel->IsActive());
    EXPECT_TRUE(manager.IsRewardFlowActive());
    manager.OnRewardEarned();
    manager.OnRewardEarned();
    EXPECT_EQ(heard, "-b+c");
}

// One way out of a level: the button's handler, the scene it must load and the mode expected in
// the record afterwards, empty where the button sets none.
struct Exit {
    void (GameManager::*button)();
    const char* scene;
    std::optional<std::string> mode;
};

// GoogleTest finds this function by argument-dependent lookup and names a failing case by its
// scene instead of printing raw bytes.
void PrintTo(const Exit& exit, std::ostream* out) {
    *out << exit.scene;
}

class LeavingTest : public GameManagerTest, public testing::WithParamInterface<Exit> {};

TEST_P(LeavingTest, SavesTheBasesAndLeavesOnceEvenFromThePause) {
    const Exit& exit = GetParam();
    int loads = 0;
    // Restart loads the current scene by name, so the root gets the name that the Restart case
    // expects.
    world.SceneRoot().name = "Here";
    world.RegisterScene(exit.scene, [&](SceneObject&) { ++loads; });
    manager.loadingPanel = NewObject("Loading");
    manager.loadingPanel->Add<LoadingScreen>().allowswitch = true;
    manager.loadingPanel->SetActive(false);
    auto& home = NewObject("Home").Add<BaseController>();
    auto& slot = home.Object().AddChild("Slot").Add<BaseSlot>();
    manager.playerBases->push_back(home);
    Step();
    // Set after start-up, so that only a save made on the way out can bring 77 into storage.
    slot.storedCash = 77;

    manager.PauseButtonClicked();
    std::invoke(exit.button, manager);
    EXPECT_EQ(Stored().playerBases.at(0).slots.at(0).storedCash, 77);
    // The cash is collected while the loading is under way. The three clicks that follow must
    // change neither the destination nor the mode.
    slot.storedCash = 0;
    manager.HomeButtonClicked();
    manager.FisingModeClick();
    manager.PauseButtonClicked();
    // The exit began in a paused game, and the loading has to finish all the same. By its end a
    // second save has replaced the 77 with 0.
    RunFor(4);

    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Record().modeType, exit.mode);
    EXPECT_EQ(Stored().playerBases.at(0).slots.at(0).storedCash, 0) << "collected behind the panel";
}

// The two mode buttons record a mode with the same name as their scene; Restart and the home
// button leave it unset.
INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTest,
                         testing::Values(Exit{&GameManager::Restart, "Here", {}},
                                         Exit{&GameManager::HomeButtonClicked, "MainMenu", {}},
                                         Exit{&GameManager::GizmitModeClick, "Steal gizmit Day",
                                              "Steal gizmit Day"},
                                         Exit{&GameManager::FisingModeClick, "Steal gizmit Fising Mode",
                                              "Steal gizmit Fising Mode"}));

}  // namespace
}  // namespace game
