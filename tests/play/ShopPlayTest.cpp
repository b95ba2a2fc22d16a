/*
 * Drives the shop of a running day level by taps and by walking, and checks both what the screen
 * shows and what the saved record holds. Each test starts the level through StartWith, which sets
 * the balance that decides whether a card can be paid for or leads to a video offer. WalkInto and
 * WatchVideo then carry the player into a stall's zone or through one video. The steps of a test
 * build on each other: balances, worn skins and the page left open carry over from one tap to the
 * next.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/FreeCoins.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/shop/ShopManagerScript.h"
#include "play/PlayTest.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class ShopPlayTest : public test::PlayTest {
protected:
    /// Without the rivals, whose blows would move the player.
    void StartWith(std::int64_t money) {
        GameSaveData save = ReturningPlayer();
        save.playerMoney = money;
        StartIn(scenes::kDayLevel, save);
        // The agents can be switched off only once the level is loaded, so this follows StartIn.
        for (NavAgent* agent : GetWorld().FindAll<NavAgent>()) agent->Object().SetActive(false);
        RunFor(2);  // The first video loads.
    }

    void WatchVideo() {
        // The close button is tapped only once the reward is reported, so that the video counts as
        // watched.
        ASSERT_TRUE(RunUntil([&] { return ScreenShows("Reward earned"); }));
        Tap("CloseAd");
        RunFor(2);
    }

    /// By the street, clear of the other stalls' zones.
    void WalkInto(std::string_view zone) {
        const Vec3 target = Named(zone).Position();
        // The way has three legs, so that the player enters the zone straight from the street. For
        // a zone at (10, 0, 20) and a player at x = 3 they end at (3, 0, 14), (10, 0, 14) and the
        // zone itself.
        const float street = target.z - 6;
        ASSERT_TRUE(WalkTo({Player().Position().x, 0, street}));
        ASSERT_TRUE(WalkTo({target.x, 0, street}));
        std::ignore = WalkTo(target);  // The panel covers the stick, which ends the walk.
        ASSERT_TRUE(IsOnScreen("ShopPanel"));
    }

    static bool Wears(std::size_t characterId) {
        // Ids count from 1 and the list from 0, so character 2 is skins[1]. An id outside the list
        // makes at() throw.
        const auto& skins = PlayerObjectsToenable::playerObjectsToenable->skinnedMeshRenderers;
        return skins.at(characterId - 1)->IsActiveAndEnabled();
    }
};

TEST_F(ShopPlayTest, BuysAndEquipsOneOfEachKind) {
    StartWith(110000);
    Tap("OpenShop");
    Tap("CharactersTab");
    // The card is tapped twice but paid for once: 110,000 less the price of 4,000 leaves 106,000.
    Tap("Card_character_2");
    Tap("Card_character_2");
    EXPECT_TRUE(Wears(2));
    EXPECT_TRUE(ScreenShows("$106,000"));
    EXPECT_FALSE(Named("CharacterStand_2").Find("Lock")->IsActive());
    EXPECT_TRUE(Named("CharacterStand_1").Find("Figure")->IsActive());
    Tap("Card_character_1");
    EXPECT_TRUE(Wears(1));

    Tap("WeaponsTab");
    Tap("Card_weapon_2");
    EXPECT_EQ(GameManager::Instance->weaponImage->sprite, Sprite{"portraits/weapon_2"});

    Tap("RodsTab");
    EXPECT_TRUE(The<VideoPlayer>().IsPlaying());
    Tap("Card_rod_2");
    Tap("CloseShop");
    EXPECT_FALSE(The<VideoPlayer>().IsPlaying());
    // The taps since the $106,000 was read have cost 105,000 between them.
    EXPECT_TRUE(ScreenShows("$1,000"));

    Kill();
    // No save is passed this time, so the record below is what the first run left behind.
    StartIn(scenes::kDayLevel);
    EXPECT_EQ(Record().playerMoney, 1000);
    // ElementsAre matches the whole list: the character that was bought is in it, and character 1,
    // worn last, is not.
    EXPECT_THAT(Record().unlockedCharacters, ElementsAre(2));
    EXPECT_EQ(Record().specialWeaponKey, 2);
    EXPECT_EQ(Record().fishingrodKey, 2);
    // Index 1 is character 2. It is in the saved list above, yet its runtime flag is down again
    // after the restart.
    EXPECT_FALSE(ShopManagerScript::Instance->characterInfo->characters[1].RuntimeUnlocked)
        << "the flag belongs to one run";
}

TEST_F(ShopPlayTest, VideosUnlockEachKindAndPayFreeCoins) {
    StartWith(0);
    Tap("OpenShop");
    // With a balance of 0 the cards lead to a video offer. The last number is how many videos the
    // card asks for: the rod counts down from "Watch 2" to "Watch 1" before it unlocks.
    for (const auto& [tab, card, videos] : {std::tuple{"CharactersTab", "Card_character_2", 1},
                                            {"WeaponsTab", "Card_weapon_2", 1},
                                            {"RodsTab", "Card_rod_2", 2}}) {
        Tap(tab);
        Tap(card);
        for (int left = videos; left > 0; --left) {
            EXPECT_TRUE(ScreenShows(fmt::format("Watch {} ", left)));
            Tap("UnlockByVideo");
            WatchVideo();
        }
        EXPECT_FALSE(IsOnScreen("UnlockByVideo"));
        Tap("EnjoyUnlock");
    }
    EXPECT_TRUE(Wears(2));
    EXPECT_EQ(Record().specialWeaponKey, 2);
    EXPECT_EQ(Record().fishingrodKey, 2);

    // An offer that is refused must leave the shop usable, so the coins tab is opened straight
    // after it.
    Tap("Card_rod_4");
    Tap("NoThanks");
    Tap("CoinsTab");
    Tap("FreeCoins");
    WatchVideo();
    // The balance began at 0, and four unlocking videos have been watched before this one.
    EXPECT_EQ(Record().playerMoney, 60000);
}

/// The money of a video reads as the balances read, wherever it is offered.
TEST_F(ShopPlayTest, TheFreeCoinsReadAsMoneyInTheShopAndInTheSelectionScenes) {
    // Built from the constant and the formatter of the balances, so the test follows a change to
    // either.
    const std::string amount = "+$" + GameManager::FormatMoney(kFreeCoins);
    StartWith(0);
    Tap("OpenShop");
    EXPECT_TRUE(ScreenShows(amount));
    for (const char* scene : {scenes::kWeaponSelection, scenes::kCharacterSelection}) {
        StartIn(scene);
        EXPECT_TRUE(ScreenShows(amount)) << scene;
    }
}

TEST_F(ShopPlayTest, TheGearStallShowsTheWeaponsOverAPageLeftActive) {
    StartWith(0);
    WalkInto("StallShopZone");
    EXPECT_TRUE(Driver().CanTouch("FreeCoins"));
    EXPECT_TRUE(GameManager::Instance->PauseGame);
    // Leaves the characters page as the last one open, which the gear stall then has to replace.
    Tap("CharactersTab");
    Tap("CloseShop");

    WalkInto("StallGearZone");
    // Both stalls open the same panel, but only the shop stall pauses the game.
    EXPECT_FALSE(GameManager::Instance->PauseGame);
    EXPECT_TRUE(Driver().CanTouch("Card_weapon_1"));
    for (int id = 1; id <= 6; ++id) EXPECT_FALSE(Driver().CanTouch(fmt::format("Card_character_{}", id)));
    Driver().TapKey(Key::Escape);
    EXPECT_FALSE(IsOnScreen("ShopPanel"));
}

TEST_F(ShopPlayTest, ReachingTheGearStallUnderAnOpenOfferLeavesAWayOut) {
    StartWith(0);
    Tap("OpenShop");
    Tap("RodsTab");
    Tap("Card_rod_2");
    // The open panel covers the stick, so the player is put into the zone directly instead of
    // walking there.
    Player().SetPosition(Named("StallGearZone").Position());  // The keys still move the player.
    Step(3);
    EXPECT_TRUE(Driver().CanTouch("Card_weapon_1"));
    Tap("CloseShop");
}

TEST_F(ShopPlayTest, TheShopClosesWithItsLevel) {
    StartWith(0);
    Tap("OpenShop");
    // The level is loaded again while the panel is still open.
    GetWorld().LoadScene(scenes::kDayLevel);
    Step();
    EXPECT_FALSE(IsOnScreen("ShopPanel"));
}

TEST_F(ShopPlayTest, AStandUnlocksItsCharacterAfterTheCountdown) {
    StartWith(5000);
    Tap("OpenShop");
    Tap("CharactersTab");
    Tap("CloseShop");

    const SceneObject& stand = Named("CharacterStand_2");
    const Vec3 front = stand.Position() + kForward * 2.0f;
    const Vec3 away = stand.Position() + Vec3{3, 0, 8};
    ASSERT_TRUE(WalkTo(away));
    ASSERT_TRUE(WalkTo(front, 0.6f));
    EXPECT_TRUE(ScreenShows("AD IN"));
    // Walking off during the countdown has to cancel it: four seconds later there is neither a
    // countdown nor an ad that pauses the game.
    ASSERT_TRUE(WalkTo(away));
    RunFor(4);
    EXPECT_FALSE(ScreenShows("AD IN") || GetWorld().IsPaused());
    // The stand has turned towards the player. For one who stands exactly at `away`, 3 to the side
    // and 8 ahead, the direction is about (0.35, 0, 0.94).
    EXPECT_TRUE(test::Near(stand.Forward(), Normalized(Flattened(Player().Position() - stand.Position()))));

    ASSERT_TRUE(WalkTo(front, 0.6f));
    // The wait for the reward also covers the countdown, which this time runs out.
    WatchVideo();
    EXPECT_TRUE(Wears(2));

    Tap("OpenShop");
    Tap("CharactersTab");
    EXPECT_FALSE(ScreenShows("Price: 4K"));
    Tap("Card_character_2");
    // The balance would have covered the price of 4,000, so an unchanged 5,000 shows that the card
    // no longer sells what the video unlocked.
    EXPECT_EQ(Record().playerMoney, 5000);
}

}  // namespace
