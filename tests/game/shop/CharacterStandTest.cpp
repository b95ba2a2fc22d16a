/*
 * Drives two character stands through their trigger callbacks and checks what they show, save and
 * unlock. The fixture adds one stand per character id and a collider tagged as the player, then
 * steps once so that the components can start. Tests fake a visit with Enter and Leave, and a
 * finished video with OnRewardEarned on the level manager. The stands share the save record and
 * the static list allStands.
 */
#include "game/shop/CharacterStand.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "game/level/Tags.h"
#include "game/player/PlayerActionMaster.h"
#include "game/shop/ShopTest.h"

namespace {

using namespace engine;
using namespace game;

class CharacterStandTest : public test::ShopTest {
protected:
    CharacterStandTest() {
        player.Object().tag = tags::kPlayer;
        Step();
    }

    // Stands are spaced ten units apart by id. lockedIcon is not assigned here although IsLocked
    // reads it, so the stand has to pick up the child named Lock.
    CharacterStand& AddStand(int characterId) {
        SceneObject& object = NewObject("Stand", kRight * 10.0f * static_cast<float>(characterId));
        object.Add<SphereCollider>().SetTrigger();
        auto& added = object.Add<CharacterStand>();
        added.characterId = characterId;
        added.standVisualRoot = object.AddChild("Figure");
        object.AddChild("Lock");
        added.rewardedstatus = object.AddChild("Label").Add<Text>();
        return added;
    }

    void Enter() { static_cast<ContactListener&>(stand).OnTriggerEnter(player); }
    void Leave() { static_cast<ContactListener&>(stand).OnTriggerExit(player); }
    // Checks on each call that the lock icon and the trigger collider are on or off together.
    static bool IsLocked(const CharacterStand& which) {
        EXPECT_EQ(which.lockedIcon->IsActive(), which.Object().Get<Collider>()->IsEnabled());
        return which.Object().Find("Lock")->IsActive();
    }

    CharacterStand& first = AddStand(1);
    CharacterStand& stand = AddStand(2);
    Collider& player = NewObject("Player").Add<SphereCollider>();
};

TEST_F(CharacterStandTest, TheLastVideoUnlocksEquipsAndRefreshesEveryStand) {
    EXPECT_FALSE(IsLocked(first));
    EXPECT_FALSE(first.standVisualRoot->IsActive());
    EXPECT_EQ(Shown(first.rewardedstatus), "");

    // The second catalogue item asks for three videos, so the label runs 3, 2, 1 while the stand
    // stays locked.
    for (int left = 3; left > 0; --left) {
        EXPECT_TRUE(IsLocked(stand));
        EXPECT_EQ(Shown(stand.rewardedstatus), fmt::format("Watch {} more to unlock", left));
        Enter();
        level.OnRewardEarned();
    }
    EXPECT_FALSE(IsLocked(stand));
    EXPECT_EQ(Shown(stand.rewardedstatus), "");
    // The equipped character's own stand hides its figure, and the one it replaced shows its
    // figure again.
    EXPECT_FALSE(stand.standVisualRoot->IsActive());
    EXPECT_TRUE(first.standVisualRoot->IsActive());
    EXPECT_THAT(Stored().unlockedCharacters, testing::ElementsAre(2));
    EXPECT_EQ(Stored().selectedCharacterId, 2);
    EXPECT_EQ(sounds.Count("CashRegister"), 1);
}

TEST_F(CharacterStandTest, LeavingOrDisablingEndsTheCountdownAndALateRewardCountsNothing) {
    Enter();
    EXPECT_EQ(Shown(level.rewardLoadingText), "AD IN 4 SEC");
    Leave();
    level.OnRewardEarned();

    stand.rewardWarmupDurationOverride = 2;
    Enter();
    EXPECT_EQ(Shown(level.rewardLoadingText), "AD IN 2 SEC");
    // Switching the stand off sends no exit callback, yet it must end the countdown too.
    stand.Object().SetActive(false);
    EXPECT_FALSE(level.IsRewardFlowActive());
    EXPECT_EQ(SaveManager::Instance->GetWatchedAds(2), 0);
}

TEST_F(CharacterStandTest, OnlyThePlayerEquipsACharacterUnlockedElsewhereAndAtOnce) {
    // The record changes behind the stand's back, so ownership has to be read on entry.
    Record().unlockedCharacters = {2};
    player.Object().tag.clear();
    Enter();
    EXPECT_EQ(Record().selectedCharacterId, 1);
    player.Object().tag = tags::kPlayer;
    Enter();
    EXPECT_FALSE(level.IsRewardFlowActive());
    EXPECT_EQ(Stored().selectedCharacterId, 2);
}

TEST_F(CharacterStandTest, TurnsToThePlayerTheShortWayRoundAndStaysUpright) {
    SceneObject& hero = NewObject("Hero");
    hero.SetActive(false);
    level.playerActionMaster = hero.Add<PlayerActionMaster>();
    const auto turnTo = [&](Vec3 offset, float seconds) {
        hero.SetPosition(stand.Object().Position() + offset);
        RunFor(seconds);
        return stand.Object().Forward();
    };

    // A sideways offset of 0.03 is too small to give a direction, so the stand keeps facing
    // forward.
    EXPECT_TRUE(test::Near(turnTo({0.03f, 5, 0}, 1), kForward)) << "straight above it";
    // Height is dropped: (3, 0, -4) has length 5, which gives (0.6, 0, -0.8).
    EXPECT_TRUE(test::Near(turnTo({3, 5, -4}, 2), {0.6f, 0, -0.8f}));
    // The short way passes through (0, 0, -1). After one frame x is still positive and z has moved
    // below -0.8; the long way would raise z.
    const Vec3 onTheWay = turnTo({-3, 0, -4}, kFrame);
    EXPECT_GT(onTheWay.x, 0);
    EXPECT_LT(onTheWay.z, -0.85f);

    stand.facePlayer = false;
    EXPECT_TRUE(test::Near(turnTo(kForward, 1), onTheWay));
}

TEST_F(CharacterStandTest, FallsBackToItsOwnCountAndLeavesTheListWhenDestroyed) {
    stand.defaultAdsRequired = 5;
    // The catalogue's 3 beats the stand's 5. A catalogue count of 0 falls back to the stand's own,
    // and the result is at least 1.
    EXPECT_EQ(stand.GetAdsRequired(), 3);
    stand.characterId = 4;  // Its record asks for none.
    EXPECT_EQ(stand.GetAdsRequired(), 5);
    stand.defaultAdsRequired = 0;
    EXPECT_EQ(stand.GetAdsRequired(), 1);

    stand.Object().Destroy();
    Step();
    EXPECT_THAT(CharacterStand::allStands, testing::ElementsAre(&first));
}

}  // namespace
