/*
 * Plays the run beyond the town: breaking boxes, carrying gizmits home, and above all the waves
 * with their warnings, shelters and trail. The fixture switches the enemies off and keeps hold of
 * the player's hit reaction and of the object whose children are the waves. Most tests walk to a
 * spot, wait until a banner shows or goes, and then compare what the screen says with what happens
 * to the player. Labels and banners may lag behind the world, which is why a step or two often
 * precedes a check.
 */
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"
#include "game/tsunami/TsunamiBox.h"
#include "game/tsunami/TsunamiMover.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;
using namespace game;

class RunPlayTest : public test::PlayTest {
protected:
    /// Without rivals and monster, so that only a wave can knock the player down.
    void SetUp() override {
        // The run has to exist first, as the lookups below throw without one.
        StartIn(scenes::kDayLevel);
        for (auto* enemy : GetWorld().FindAll<EnemyActionMaster>()) enemy->Object().SetActive(false);
        reaction = The<PlayerHitReaction>();
        waves = Named("WaveStart");
    }

    /// Walks along the trail drawn on the ground, a few chevrons at a time, until none is drawn.
    testing::AssertionResult FollowTheTrail(float seconds = 15) {
        // Fifteen seconds at 0.3 s a hop make some fifty hops. The chevrons are collected anew for
        // each, because the trail changes as the player moves.
        for (int hops = 0; hops < seconds / kHop; ++hops) {
            std::vector<SceneObject*> chevrons;
            for (const auto& chevron : Named("SafetyTrail").Children()) {
                if (chevron->IsActiveInHierarchy()) chevrons.push_back(chevron.get());
            }
            if (chevrons.empty()) return testing::AssertionSuccess();
            // Aims at the fourth chevron, or the last if there are fewer: with two left, at index
            // 1. A hop that runs out of time is normal, so its result is dropped; success is
            // judged by the trail being gone.
            std::ignore = WalkTo(*chevrons[std::min<std::size_t>(3, chevrons.size() - 1)], 0.3f, kHop);
        }
        return testing::AssertionFailure()
               << "the trail still goes on from " << text::Vector(Player().Position());
    }

    /// Until the player is down, or hears of no wave any more.
    testing::AssertionResult WaitForTheWave() {
        // Succeeds at once if neither banner is up, so a caller that wants to meet a wave must
        // first wait for one to be announced.
        return RunUntil(
            [&] { return reaction->IsDown() || !(IsOnScreen("WaveWarning") || IsOnScreen("WaveSafe")); }, 40);
    }

    static constexpr float kHop = 0.3f;
    Ref<PlayerHitReaction> reaction;
    Ref<SceneObject> waves;
};

TEST_F(RunPlayTest, FiveSwingsBreakACommonBoxAndItsGizmitEarnsAtHome) {
    const auto boxes = GetWorld().FindAll<TsunamiBox>();
    ASSERT_EQ(boxes.size(), 24u);
    TsunamiBox& box = *boxes.front();
    ASSERT_TRUE(WalkTo(Named("RunLine")));
    ASSERT_TRUE(WalkTo(box.Object(), 2));

    Tap("BatToggle");
    // Ten points go with each swing, and the pause lets one finish before the next. Checking after
    // every swing also catches a hit that counts twice or not at all.
    for (const float left : {40.0f, 30.0f, 20.0f, 10.0f, 0.0f}) {
        Driver().TapKey(Key::F);
        RunFor(0.7f);
        EXPECT_EQ(box.currentHealth, left);
    }
    EXPECT_FALSE(box.Object().IsActive());

    Tap("PickUp");
    // A Ref to the gizmit itself, so that the same object can be recognised in the slot later.
    const Ref<Gizmit> prize = The<PlayerActionMaster>().carriedGizmit();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->rarity, GizmitRarity::Common);

    BaseSlot& slot = *GameManager::Instance->playerBases->at(0)->slots[0];
    ASSERT_TRUE(WalkTo(slot.Object()));
    Tap("Interact");
    ASSERT_TRUE(WalkTo(Named("PlayerSpawn")));
    // Waits for the gizmit's own visibilityTime, to show that one placed in a slot is still there
    // after it and has earned cash.
    RunFor(static_cast<float>(prize->visibilityTime));
    EXPECT_EQ(slot.currentGizmit, prize);
    EXPECT_TRUE(prize->Object().IsActiveInHierarchy());
    EXPECT_GT(slot.storedCash, 0);
    EXPECT_EQ(log.problems, std::vector<std::string>{});
}

TEST_F(RunPlayTest, AWaveIsAnnouncedAndKnocksAFreeGizmitOutOfThePlayersHands) {
    ASSERT_TRUE(WalkTo(Named("FreePoint_00")));
    Tap("PickUp");
    const auto& hands = The<PlayerActionMaster>();
    ASSERT_TRUE(hands.IsCarrying());
    EXPECT_TRUE(ScreenShows("A long way from home"));

    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 30));
    // Together with the wait below this sets a window: the wave may strike no sooner than 5 s
    // after the warning and no later than about 10 s.
    RunFor(5);
    EXPECT_FALSE(reaction->IsDown());
    // Read while the gizmit is still held; after the knock the hands are empty.
    const std::string name = hands.carriedGizmit()->displayName;
    ASSERT_TRUE(RunUntil([&] { return reaction->IsDown(); }, 5));
    Step(2);
    EXPECT_TRUE(ScreenShows("A wave knocked you down!"));
    EXPECT_TRUE(ScreenShows("You dropped " + name));
    RunFor(1);
    EXPECT_FALSE(hands.IsCarrying());
}

TEST_F(RunPlayTest, WhoeverFollowsTheTrailAtAWarningEndsUpToldThatTheyAreSafeAndStaysDry) {
    const Vec3 line = Named("RunLine").Position();
    const Vec3 shelter = Named("Shelter_02").Position();
    // A null `told` marks a stand whose trail leads back out of the run, where the player's
    // position is checked instead of a message. The copysign puts the second stand at 20.8 or
    // -20.8, on the same side as the shelter.
    const struct {
        const char* where;
        Vec3 stand;
        const char* told;  ///< At the trail's end.
    } cases[] = {{"between two shelters", Named("FreePoint_00").Position() + kForward * 4.0f, "Safe here"},
                 {"by the wall, past a shelter's mouth",
                  {std::copysign(20.8f, shelter.x), 0, shelter.z + 10},
                  "Safe here"},
                 {"just inside the run", line + kForward * 3.0f, nullptr}};
    for (const auto& [where, stand, told] : cases) {
        ASSERT_TRUE(WalkTo(stand, 0.5f)) << where;
        // First waits for a moment without a warning, so that the next one is fresh and leaves its
        // full time for the walk.
        ASSERT_TRUE(RunUntil([&] { return !IsOnScreen("WaveWarning"); }, 40)) << where;
        Step(2);  // The card follows a frame later.
        EXPECT_TRUE(ScreenShows("Pick up a gizmit")) << where;
        EXPECT_FALSE(Named("SafetyBeacon").IsActiveInHierarchy()) << where;

        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 40)) << where;
        Step(2);
        EXPECT_TRUE(ScreenShows("Wave coming!")) << where;
        EXPECT_FALSE(ScreenShows("Pick up a gizmit")) << where;
        EXPECT_TRUE(IsOnScreen("WarningGlow/Edges")) << where;
        EXPECT_TRUE(Named("SafetyBeacon").IsActiveInHierarchy()) << where;

        ASSERT_TRUE(FollowTheTrail()) << where;
        Step(2);
        EXPECT_FALSE(IsOnScreen("WaveWarning") || ScreenShows("Wave coming!")) << where;
        EXPECT_FALSE(IsOnScreen("WarningGlow/Edges")) << where;
        if (told) {
            EXPECT_TRUE(ScreenShows(told)) << where;
            EXPECT_TRUE(ScreenShows("Wait on the pad")) << where;
        } else {
            EXPECT_LT(Player().Position().z, line.z) << where;
        }
        // Where the trail ended outside the run there may be no banner left, and this returns at
        // once.
        ASSERT_TRUE(WaitForTheWave()) << where;
        EXPECT_FALSE(reaction->IsDown()) << where;
    }
}

TEST_F(RunPlayTest, TheBannerGivesEachWaveOnItsWayItsOwnDistanceTheNearestFirst) {
    ASSERT_TRUE(WalkTo(Named("FreePoint_00")));
    const Vec3 at = Player().Position();
    const Text& caption = *Named("WaveWarning").GetInChildren<Text>();
    // Counts active waves more than 20 m beyond the player. When that equals the number of
    // children, no wave is near or already past.
    const auto ahead = [&] {
        return std::ranges::count_if(waves->Children(), [&](const auto& wave) {
            return wave->IsActive() && wave->Position().z > at.z + 20;
        });
    };
    // Two or three waves at once, all a way off, so that none is passing the player.
    ASSERT_TRUE(RunUntil(
        [&] { return IsOnScreen("WaveWarning") && ahead() > 1 && ahead() == waves->ChildCount(); }, 200));
    // Collects the whole numbers in the caption. In "35 m, 120 m" the first digit is at 0 and stoi
    // reads two characters, so the search goes on at 2, finds the next at 6 and reads three: {35,
    // 120}.
    std::vector<int> metres;
    for (std::size_t i = 0; i < caption.GetText().size();) {
        const std::size_t digit = caption.GetText().find_first_of("0123456789", i);
        if (digit == std::string::npos) break;
        std::size_t end = digit;
        metres.push_back(std::stoi(caption.GetText().substr(digit), &end));
        i = digit + end;
    }
    EXPECT_EQ(std::ssize(metres), ahead()) << caption.GetText();
    EXPECT_TRUE(std::ranges::is_sorted(metres)) << caption.GetText();
}

/// The shelter's floor, with its striped sill, is where a wave does not reach, no more and no less.
TEST_F(RunPlayTest, OnAShelterSillThePlayerIsToldItIsSafeAndIs) {
    const SceneObject& shelter = Named("Shelter_02");
    // The posts nearest to the shelter mark its mouth. Other shelters have posts of the same name,
    // hence the comparison of distances.
    const SceneObject* posts = nullptr;
    for (const auto& prop : Named("day_world").Children()) {
        if (prop->name.starts_with("ShelterPosts") &&
            (!posts || glm::distance(prop->Position(), shelter.Position()) <
                           glm::distance(posts->Position(), shelter.Position())))
            posts = prop.get();
    }
    ASSERT_TRUE(posts);
    // Points from the mouth to the shelter's middle, so negative metres in the table lie outside.
    const Vec3 inwards = Normalized(Flattened(shelter.Position() - posts->Position()));
    const struct {
        const char* where;
        float metres;  ///< Into the shelter from its mouth.
        bool reached;
    } cases[] = {{"just in front of the sill", -0.5f, true},
                 {"with more of the body on the sill than off it", -0.2f, false},
                 {"on the sill", 0.5f, false}};
    for (const auto& [where, metres, reached] : cases) {
        // The first case ends with the player knocked down, who must be up again before being
        // moved.
        ASSERT_TRUE(RunUntil([&] { return !reaction->IsDown(); })) << where;
        Player().SetPosition(Flattened(posts->Position()) + inwards * metres);
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning") || IsOnScreen("WaveSafe"); }, 40))
            << where;
        // The banner's promise is checked before the wave arrives and the outcome after it, so the
        // two have to agree.
        EXPECT_EQ(IsOnScreen("WaveSafe"), !reached) << where;
        ASSERT_TRUE(WaitForTheWave()) << where;
        EXPECT_EQ(reaction->IsDown(), reached) << where;
    }
}

/// Drawn on the ground, as the camera shows it: the chevrons point at the beacon, whichever side it is on.
TEST_F(RunPlayTest, TheTrailsChevronsPointTowardsTheBeaconOnScreen) {
    // Where the way to the nearest shelter runs straight through its mouth.
    const Vec3 between = Named("FreePoint_00").Position() + kForward * 14.0f;
    for (const float right : {-8.0f, 8.0f}) {
        ASSERT_TRUE(WalkTo(between + kRight * right, 0.5f)) << right;
        ASSERT_TRUE(RunUntil([&] { return Named("SafetyBeacon").IsActiveInHierarchy(); }, 40)) << right;
        const Vec3 spot = Flattened(Named("SafetyBeacon").Position());
        int seen = 0;
        for (const auto& chevron : Named("SafetyTrail").Children()) {
            if (!chevron->IsActiveInHierarchy()) continue;
            const Vec3 at = chevron->Position();
            const auto tail = OnScreen(at), tip = OnScreen(chevron->ToWorld(kForward));
            // A point one metre from the chevron towards the beacon, projected like the tip.
            // Perspective bends angles on the ground, so both directions are compared on the
            // screen and from the same tail.
            const auto ahead = OnScreen(at + Normalized(Flattened(spot - at)));
            if (!tail || !tip || !ahead) continue;
            ++seen;
            const float cosine = glm::dot(glm::normalize(*tip - *tail), glm::normalize(*ahead - *tail));
            // A cosine of 0.95 allows about 18 degrees.
            EXPECT_GT(cosine, 0.95f) << right << " m to the right, at " << text::Vector(at);
        }
        // Chevrons out of sight were skipped, so without this the loop could pass having compared
        // nothing.
        EXPECT_GT(seen, 3) << right;
        EXPECT_TRUE(WaitForTheWave()) << right;
    }
}

TEST_F(RunPlayTest, AWarningAtTheMouthSendsNobodyWhoStandsInTheTownIntoTheRun) {
    const Vec3 stand = Named("RunLine").Position() - kForward * 6.0f + kRight * 30.0f;
    ASSERT_TRUE(WalkTo(stand, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("WaveWarning"); }, 40));
    Step(2);
    const SceneObject& beacon = Named("SafetyBeacon");
    ASSERT_TRUE(beacon.IsActiveInHierarchy());
    // The beacon must lie straight behind the stand: further from the run, and hardly to the side.
    EXPECT_LT(beacon.Position().z, stand.z);
    EXPECT_NEAR(beacon.Position().x, stand.x, 0.5f);
    ASSERT_TRUE(FollowTheTrail());
    Step(2);
    EXPECT_FALSE(IsOnScreen("WaveWarning"));
}

TEST_F(RunPlayTest, AWavePassesWithinHalfAMinuteAndNeverTroublesTheTown) {
    ASSERT_TRUE(
        WalkTo(Named("RunLine").Position() - kForward * 10.0f, 0.5f));  // Short of the warned approach.
    ASSERT_TRUE(RunUntil([&] { return waves->ChildCount() > 0; }));

    const Ref<SceneObject> warning = Named("WaveWarning");
    const auto troubled = [&] { return reaction->IsDown() || warning->IsActive(); };
    // Stops at the first trouble as well as when the waves are gone, and succeeds either way. The
    // check after it tells the two apart.
    EXPECT_TRUE(RunUntil([&] { return troubled() || waves->ChildCount() == 0; }, 30));
    EXPECT_FALSE(troubled());
}

}  // namespace
