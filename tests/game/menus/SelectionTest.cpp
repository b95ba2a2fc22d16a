/*
 * Runs the weapon and character selection screens against one shop catalogue and one save record.
 * The fixture fills the catalogue; each Open method builds a screen with fresh labels and models,
 * then steps once so that it starts from the record. Seen condenses the result into one line for
 * comparison. Coins and videos both unlock items, and the tests follow each path from the click to
 * the record, in memory and in storage. Record values that a screen reads on opening must be set
 * before it is opened.
 */
#include "engine/input/Input.h"
#include "game/menus/CharacterSelectManager.h"
#include "game/menus/MenuTest.h"
#include "game/menus/SpecialWeaponSelectManager.h"
#include "game/shop/ShopManagerScript.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Catalogues of three: one owned from the start, one for three videos, and one that names no count.
class SelectionTest : public test::MenuTest {
protected:
    // Ids count from 1. The third weapon has the id 0, so it goes by its place in the list and is
    // stored as 3. The dear item's video count of 0 is treated as one video.
    SelectionTest() {
        const CatalogueItem free{.name = "Free", .price = 0, .unlockedByDefault = true};
        const CatalogueItem cheap{.name = "Cheap", .price = 1500, .adsToUnlock = 3};
        const CatalogueItem dear{.name = "Dear", .price = 2000000, .adsToUnlock = 0};
        shop.characterInfo =
            std::make_shared<CharacterInfo>(CharacterInfo{{{free, 1}, {cheap, 2}, {dear, 3}}});
        shop.specialweaponsInfo =
            std::make_shared<SpecialWeaponInfo>(SpecialWeaponInfo{{{free, 1}, {cheap, 2}, {dear, 0}}});
        Start({"AdInter", "SecondNetIntertital"});
    }

    // Each call replaces status and models, so Seen describes the screen opened last. Read one
    // screen before opening the next.
    template <class Screen>
    Screen& AddScreen() {
        auto& screen = NewObject("Screen").Add<Screen>();
        screen.priceText = NewLabel();
        screen.coinsText = NewLabel();
        screen.priceBar = NewObject();
        screen.buyButtonRoot = NewObject();
        screen.selectButtonRoot = NewObject();
        screen.LoadingScreen = NewHidden("Loading");
        status = NewLabel();
        models = NewObject("Models");
        for (const char* name : {"1", "2", "3"}) models->AddChild(name);
        return screen;
    }

    SpecialWeaponSelectManager& OpenWeapons() {
        auto& screen = AddScreen<SpecialWeaponSelectManager>();
        screen.rewardedStatusText = status;
        // The same object serves as the parent of the weapon models and as the root that a drag
        // turns.
        screen.weapons = models;
        screen.characterRoot = models;
        Step();
        return screen;
    }

    CharacterSelectManager& OpenCharacters() {
        auto& screen = AddScreen<CharacterSelectManager>();
        screen.characterrewardedStatusText = status;
        // This screen takes its models one by one instead of through their parent.
        for (const auto& model : models->Children()) screen.characters.emplace_back(model.get());
        screen.ModePanel = NewHidden("Mode");
        Step();
        return screen;
    }

    /// Everything that a screen shows, in one line.
    std::string Seen(const SelectionScreen& screen) const {
        // The names of the active models run together, so two visible models would give "12" and
        // fail the comparison. A locked item reads, for example, "2 buy for Price: 1.5K Watch 3
        // ads to unlock".
        std::string seen;
        for (const auto& model : models->Children()) seen += model->IsActive() ? model->name : "";
        if (screen.selectButtonRoot->IsActive()) seen += " select";
        if (screen.buyButtonRoot->IsActive()) seen += " buy";
        if (screen.priceBar->IsActive()) seen += " for";
        for (const auto& label : {screen.priceText, status})
            seen += Shown(label).empty() ? "" : " " + Shown(label);
        return seen;
    }

    ShopManagerScript& shop = NewObject("Shop").Add<ShopManagerScript>();
    Ref<SceneObject> models;
    Ref<Text> status;
};

TEST_F(SelectionTest, BothScreensBrowseRoundAndSellForNoLessThanThePrice) {
    for (const bool weapons : {true, false}) {
        // One coin short of the cheap item's price of 1,500.
        Record().playerMoney = 1499;
        // The cast gives both branches of the conditional the base type that the loop works with.
        SelectionScreen& screen = weapons ? static_cast<SelectionScreen&>(OpenWeapons()) : OpenCharacters();
        EXPECT_EQ(Seen(screen), "1 select");
        // Going back from the first item wraps to the last. The two steps forward then pass 1 and
        // stop at 2.
        screen.OnClick_Previous();
        EXPECT_EQ(Seen(screen), "3 buy for Price: 2M Watch 1 ads to unlock");
        screen.OnClick_Next();
        screen.OnClick_Next();
        screen.OnClick_BuyWithCoins();
        EXPECT_EQ(Seen(screen), "2 buy for Price: 1.5K Watch 3 ads to unlock");
        EXPECT_EQ(Shown(screen.coinsText), "1499");

        Record().playerMoney = 1500;
        screen.OnClick_BuyWithCoins();
        EXPECT_EQ(Seen(screen), "2 select");
        EXPECT_EQ(Shown(screen.coinsText), "0");
        EXPECT_EQ(Stored().playerMoney, 0);

        // There is money for another purchase, but buying an item already owned must cost nothing.
        Record().playerMoney = 1500;
        screen.OnClick_BuyWithCoins();
        EXPECT_EQ(Record().playerMoney, 1500);
    }
    EXPECT_THAT(Stored().unlockedSpecialWeapons, ElementsAre(2));
    EXPECT_THAT(Stored().unlockedCharacters, ElementsAre(2));
    // Buying unlocks an item without selecting it: neither value has become 2.
    EXPECT_EQ(Record().specialWeaponKey, 0);
    EXPECT_EQ(Record().selectedCharacterId, 1);
    // Each screen refused one purchase for lack of coins and one of an owned item, hence two of
    // each line.
    for (const char* line : {"Not enough coins", "Already unlocked."}) EXPECT_EQ(log.Count(line), 2) << line;
    EXPECT_EQ(sounds.Count("CashRegister"), 2);
}

TEST_F(SelectionTest, EachScreenStartsOnTheSavedItemAndRebuildsTheFlagsFromTheRecord) {
    // The screens differ on a saved value beyond the list: with INT32_MAX the weapons open on the
    // last item and the characters on the first. Values below the list open the first item on
    // both.
    const struct {
        int saved;
        char weapon, character;
    } cases[] = {{0, '1', '1'}, {2, '2', '2'}, {INT32_MAX, '3', '1'}, {INT32_MIN, '1', '1'}};
    for (const auto& [saved, weapon, character] : cases) {
        Record().specialWeaponKey = Record().selectedCharacterId = saved;
        EXPECT_EQ(Seen(OpenWeapons()).front(), weapon) << saved;
        EXPECT_EQ(Seen(OpenCharacters()).front(), character) << saved;
    }

    auto& weapons = shop.specialweaponsInfo->weapons;
    auto& characters = shop.characterInfo->characters;
    // The catalogue outlives the screens, and its flags with it. A flag that the record does not
    // back must be cleared on opening, while the recorded 3 sets the flag of the third item.
    weapons[1].RuntimeUnlocked = characters[1].RuntimeUnlocked = true;
    Record().unlockedSpecialWeapons = Record().unlockedCharacters = {3};
    OpenWeapons();
    OpenCharacters();
    EXPECT_FALSE(weapons[1].RuntimeUnlocked || characters[1].RuntimeUnlocked);
    EXPECT_TRUE(weapons[2].RuntimeUnlocked && characters[2].RuntimeUnlocked);
}

TEST_F(SelectionTest, TheLastVideoUnlocksAndSelectsAWeaponAndLaterOnesDoNotCount) {
    // One of the three videos has been watched already, so the next leaves 1 to go and the one
    // after it unlocks the weapon.
    Record().specialWeaponRewardProgress = {{2, 1}};
    SpecialWeaponSelectManager& screen = OpenWeapons();
    screen.OnClick_Next();
    // The third press still plays a video, but the stored progress must stay at 3.
    for (const char* seen : {"2 buy for Price: 1.5K Watch 1 ads to unlock", "2 select", "2 select"}) {
        screen.UnlockWeaponByRewardedVideo();
        WatchVideo();
        EXPECT_EQ(Seen(screen), seen);
    }
    EXPECT_EQ(Stored().specialWeaponKey, 2);
    EXPECT_THAT(Stored().unlockedSpecialWeapons, ElementsAre(2));
    EXPECT_EQ(Stored().specialWeaponRewardProgress.at(0).watchedCount, 3);
}

TEST_F(SelectionTest, TheLastVideoStoresACharactersUnlockAndSelectsItInMemory) {
    CharacterSelectManager& screen = OpenCharacters();
    screen.OnClick_Next();
    // Nothing has been watched yet, so the three videos leave 2, then 1, then an unlocked item
    // with an empty label. The log mentions a remainder for the first two only.
    for (const char* label : {"Watch 2 ads to unlock", "Watch 1 ads to unlock", ""}) {
        screen.UnlockCharacterByRewardedAd();
        WatchVideo();
        EXPECT_EQ(Shown(status), label);
    }
    EXPECT_EQ(log.Count("more to unlock."), 2);
    EXPECT_THAT(Stored().unlockedCharacters, ElementsAre(2));
    EXPECT_EQ(Record().selectedCharacterId, 2);
}

TEST_F(SelectionTest, FreeCoinsArePaidAndStoredForEachVideo) {
    SpecialWeaponSelectManager& weapons = OpenWeapons();
    weapons.FreeCoinsRewarded();
    // Asking for the video pays nothing yet; the 60,000 coins come when it has been watched.
    EXPECT_EQ(Record().playerMoney, 0);
    WatchVideo();
    EXPECT_EQ(Shown(weapons.coinsText), "60000");
    EXPECT_EQ(Stored().playerMoney, 60000);

    CharacterSelectManager& characters = OpenCharacters();
    characters.FreeCoinsClicked();
    WatchVideo();
    EXPECT_EQ(Shown(characters.coinsText), "120000");
    EXPECT_EQ(Stored().playerMoney, 120000);
}

TEST_F(SelectionTest, SelectingStoresTheChoiceAndLeadsOnToTheMode) {
    Record().unlockedSpecialWeapons = Record().unlockedCharacters = {3};
    Record().fishingrodKey = 4;
    Record().modeType = "Any mode";

    SpecialWeaponSelectManager& weapons = OpenWeapons();
    // Going back from the first item reaches the third, unlocked above. Its place, 3, is stored
    // although the catalogue gives it the id 0.
    weapons.OnClick_Previous();
    weapons.OnClick_Select();
    EXPECT_EQ(Stored().specialWeaponKey, 3);
    EXPECT_EQ(Stored().scenename, "CharacterSelection");
    EXPECT_TRUE(weapons.LoadingScreen->IsActive());

    CharacterSelectManager& characters = OpenCharacters();
    characters.OnClick_Previous();
    characters.OnClick_Select();
    EXPECT_EQ(Stored().selectedCharacterId, 3);
    // Choosing a character sets the rod key to 1, whatever it was; here it was 4.
    EXPECT_EQ(Stored().fishingrodKey, 1);
    // The choice leads to the mode panel first, and loading waits for ModeClicked.
    EXPECT_TRUE(characters.ModePanel->IsActive());
    EXPECT_FALSE(characters.LoadingScreen->IsActive());

    second.Deliver("inter");
    remote.InterOnWeaponSelection = remote.WeaponSelectionSecondNet = true;
    EXPECT_EQ(InterstitialOf([&] { characters.ModeClicked(); }), "second");
    // The next scene takes its name from the mode in the record.
    EXPECT_EQ(Record().scenename, "Any mode");
    EXPECT_TRUE(characters.LoadingScreen->IsActive());
}

TEST_F(SelectionTest, AFingerOrTheMouseTurnsThePreviewWhichThenCoastsToAStop) {
    OpenWeapons();
    Input& input = world.Use<Input>();
    // Forward().x is the sine of the yaw, so asin recovers the angle as long as the turn stays
    // within 90 degrees either way.
    const auto yaw = [&] { return glm::degrees(std::asin(models->Forward().x)); };
    for (const PointerId pointer : {PointerId{0}, kMousePointer}) {
        models->SetRotation(kNoRotation);
        input.PressPointer(pointer, {100, 100});
        // A frame between press and move fixes the starting point, so that the drag measures
        // exactly 10 pixels.
        Step();
        input.MovePointer(pointer, {110, 100});
        Step();
        EXPECT_NEAR(yaw(), -2 * 0.84f, 0.01f);  // 10 pixels, less one frame's damping.

        input.ReleasePointer(pointer, {110, 100});
        RunFor(3);
        // What is left of the speed shrinks to 0.84 of itself each frame, so the turns form a
        // geometric series: 2 × (0.84 + 0.84² + ...) = 1.68 / 0.16 = 10.5 degrees, against the
        // direction of the drag.
        EXPECT_NEAR(yaw(), -2 * 0.84f / 0.16f, 0.01f);
    }
}

TEST_F(SelectionTest, WithoutACatalogueTheScreensWarnAndTheirButtonsDoNothing) {
    // Removed before the screens open, because that is when they look for a catalogue and warn.
    shop.specialweaponsInfo = nullptr;
    shop.characterInfo = nullptr;
    for (SelectionScreen* screen :
         std::initializer_list<SelectionScreen*>{&OpenWeapons(), &OpenCharacters()}) {
        screen->OnClick_Next();
        screen->OnClick_BuyWithCoins();
        screen->OnClick_Select();
        EXPECT_FALSE(screen->LoadingScreen->IsActive());
    }
    // One warning for each screen; the clicks add none.
    EXPECT_EQ(log.problems.size(), 2);
    EXPECT_TRUE(log.Has("Assign SpecialWeaponInfo in inspector."));
}

}  // namespace
}  // namespace game
