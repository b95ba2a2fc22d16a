/*
 * Runs one set of tests against the character, weapon and rod pages of the shop. Each traits
 * struct names a page's handlers, labels and save fields through member pointers, and ShopTabTest
 * reaches the page through them alone. Tests set the save record, tap an item or report a finished
 * video, then compare labels, money and owned items. Two more tests at the end cover ids and page
 * start.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/shop/CharacterInfoInShop.h"
#include "game/shop/FishInfoInShop.h"
#include "game/shop/ShopTest.h"
#include "game/shop/SpecialWeaponInfoInShop.h"

namespace {

using namespace game;
using testing::ElementsAre;

// The three traits structs must offer the same names, since the typed tests use them all. Texts
// and click counts differ where the pages do.
struct Characters {
    using Tab = CharacterInfoInShop;
    static constexpr auto kSelect = &Tab::SelectCharacter;
    static constexpr auto kReward = &Tab::UnlockCharacterByRewardedVideoEvent;
    static constexpr auto kLabels = &Tab::characterstatus;
    static constexpr auto kVideoLabel = &Tab::rewardedStatusTexts;
    static constexpr auto kOwned = &GameSaveData::unlockedCharacters;
    static constexpr auto kEquipped = &GameSaveData::selectedCharacterId;
    static constexpr auto kWatched = &SaveManager::GetWatchedAds;
    static constexpr const char* kVideosLeft = "Watch {} more to unlock";
    static constexpr const char* kWarning = "[CharacterInfoInShop] Bad index 5";
    // Clicks heard for a tap apart from the one a purchase adds: buying here gives 3, on the other
    // pages 2.
    static constexpr int kClicksOfATap = 2;
};

struct Weapons {
    using Tab = SpecialWeaponInfoInShop;
    static constexpr auto kSelect = &Tab::SelectWeapon;
    static constexpr auto kReward = &Tab::UnlockWeaponByRewardedVideoEvent;
    static constexpr auto kLabels = &Tab::weaponStatus;
    static constexpr auto kVideoLabel = &Tab::rewardedStatusTexts;
    static constexpr auto kOwned = &GameSaveData::unlockedSpecialWeapons;
    static constexpr auto kEquipped = &GameSaveData::specialWeaponKey;
    static constexpr auto kWatched = &SaveManager::GetWatchedSpecialWeaponAds;
    static constexpr const char* kVideosLeft = "Watch {} more";
    static constexpr const char* kWarning = "[SpecialWeaponInfoInShop] Bad index 5";
    static constexpr int kClicksOfATap = 1;
};

struct Rods {
    using Tab = FishInfoInShop;
    static constexpr auto kSelect = &Tab::SelectRod;
    static constexpr auto kReward = &Tab::UnlockRodByRewardedVideoEvent;
    static constexpr auto kLabels = &Tab::rodStatus;
    static constexpr auto kVideoLabel = &Tab::rewardedStatusText;
    static constexpr auto kOwned = &GameSaveData::unlockedFishingRods;
    static constexpr auto kEquipped = &GameSaveData::fishingrodKey;
    static constexpr auto kWatched = &SaveManager::GetWatchedRodAds;
    static constexpr const char* kVideosLeft = "Watch {} videos to unlock";
    static constexpr const char* kWarning = "[FishInfoInShop] Bad index 5";
    static constexpr int kClicksOfATap = 1;
};

// Member initialisers run after the base constructor, so the catalogues are already filled when
// the page is added.
template <class Kind>
class ShopTabTest : public test::ShopTest {
public:
    // Labels and panel are attached before the first step, so the page finds them when it starts.
    // There is one label per catalogue item.
    ShopTabTest() {
        for (int i = 0; i < 4; ++i) (tab.*Kind::kLabels).emplace_back(NewLabel());
        tab.*Kind::kVideoLabel = NewLabel();
        tab.NotEnoughCashPanel = NewObject();
        // Starts hidden, so that a visible panel later shows that the page opened it.
        tab.NotEnoughCashPanel->SetActive(false);
        Step();
    }

    // Ids count from 1, so 4 is the last item and 5 is already outside.
    void Tap(int uiId) { (tab.*Kind::kSelect)(uiId); }
    // Reports a watched video without an ad. It counts for the item tapped last.
    void EarnVideo() { (tab.*Kind::kReward)(); }
    // Needed after a test writes to the record directly, because the labels are refreshed when the
    // page is enabled.
    void Reopen() {
        tab.Object().SetActive(false);
        tab.Object().SetActive(true);
    }

    std::vector<std::string> Statuses() {
        std::vector<std::string> texts;
        for (const auto& label : tab.*Kind::kLabels) texts.push_back(label->GetText());
        return texts;
    }
    std::string VideoLabel() { return Shown(tab.*Kind::kVideoLabel); }
    // The format text depends on the page, so fmt::runtime leaves its check to run time.
    static std::string Left(int videos) { return fmt::format(fmt::runtime(Kind::kVideosLeft), videos); }

    typename Kind::Tab& tab = NewObject("Page").template Add<typename Kind::Tab>();
};

using Kinds = testing::Types<Characters, Weapons, Rods>;
// The fixture is a dependent base in these tests, so its members need this-> to be found.
TYPED_TEST_SUITE(ShopTabTest, Kinds);

TYPED_TEST(ShopTabTest, LabelsTellWhatIsSelectedOwnedAndForSale) {
    // The third item is not unlocked by default, but a price of 0 already makes it read as owned.
    EXPECT_THAT(this->Statuses(), ElementsAre("Selected", "Price: 1.5K", "Owned", "Price: 4K"));
    // Drawing the labels must not write a selection into the record.
    EXPECT_EQ(this->Record().*TypeParam::kEquipped, GameSaveData{}.*TypeParam::kEquipped);
    const auto& labels = this->tab.*TypeParam::kLabels;
    EXPECT_EQ(labels[0]->color, engine::kWhite);
    EXPECT_EQ(labels[1]->color, engine::kBlack);
    EXPECT_EQ(labels[2]->color, engine::Rgb(0xFFEB04));

    // A saved id beyond either end is clamped for display: the largest int marks the last item,
    // the smallest the first.
    for (const auto& [saved, position] : {std::pair{INT_MAX, 3u}, {INT_MIN, 0u}}) {
        this->Record().*TypeParam::kEquipped = saved;
        this->Reopen();
        EXPECT_EQ(this->Statuses()[position], "Selected");
    }
}

TYPED_TEST(ShopTabTest, ADoubleTapBuysOnceAndTheLevelShowsTheNewBalance) {
    // 3000 covers the price of 1500 exactly twice, so a second charge would show as a balance of
    // 0.
    this->Record().playerMoney = 3000;
    this->Tap(2);
    EXPECT_EQ(this->sounds.Count("ButtonClick"), TypeParam::kClicksOfATap + 1);
    EXPECT_EQ(this->level.playerMoneyText->GetText(), "$1,500");
    EXPECT_EQ(this->Stored().playerMoney, 1500);
    this->Tap(2);

    const GameSaveData stored = this->Stored();
    EXPECT_EQ(stored.playerMoney, 1500);
    EXPECT_THAT(stored.*TypeParam::kOwned, ElementsAre(2));
    EXPECT_EQ(stored.*TypeParam::kEquipped, 2);
    // The first item stays owned by default although the saved list holds just the 2.
    EXPECT_THAT(this->Statuses(), ElementsAre("Owned", "Selected", "Owned", "Price: 4K"));
}

TYPED_TEST(ShopTabTest, ExactlyThePriceIsEnoughEvenWhenItIsNothing) {
    this->Record().playerMoney = 4000;
    // 4000 pays for the last item and leaves 0, which must still be enough for the free one. Ids
    // are saved in the order of purchase.
    this->Tap(4);
    this->Tap(3);
    EXPECT_EQ(this->Record().playerMoney, 0);
    EXPECT_THAT(this->Stored().*TypeParam::kOwned, ElementsAre(4, 3));
}

TYPED_TEST(ShopTabTest, AnItemUnlockedElsewhereShowsAsOwnedAndIsNotChargedFor) {
    // The money would cover the price of 4000, so an unchanged balance proves that ownership is
    // checked first.
    this->Record().playerMoney = 9000;
    this->Record().*TypeParam::kOwned = {4};
    this->Reopen();
    EXPECT_EQ(this->Statuses()[3], "Owned");
    this->Tap(4);
    EXPECT_EQ(this->Record().playerMoney, 9000);
    EXPECT_EQ(this->Stored().*TypeParam::kEquipped, 4);
}

TYPED_TEST(ShopTabTest, ShortOfMoneyThePanelCountsVideosForTheTappedItem) {
    // One short of the price of 1500.
    this->Record().playerMoney = 1499;
    this->Tap(2);
    EXPECT_EQ(this->Notice(), "Not Enough Money!");
    EXPECT_EQ(this->VideoLabel(), this->Left(3));

    this->EarnVideo();
    EXPECT_EQ(this->VideoLabel(), this->Left(2));
    this->EarnVideo();
    EXPECT_EQ(this->Notice(), "Watch 1 more to unlock.");
    // The outer parentheses are required: a call binds tighter than the member pointer operator.
    EXPECT_EQ((*SaveManager::Instance.*TypeParam::kWatched)(2), 2);
    EXPECT_THAT(this->Record().*TypeParam::kOwned, ElementsAre());

    this->EarnVideo();
    EXPECT_EQ(this->VideoLabel(), "");
    EXPECT_THAT(this->Stored().*TypeParam::kOwned, ElementsAre(2));
    EXPECT_EQ(this->Stored().*TypeParam::kEquipped, 2);
    // Videos replace the payment altogether, and the panel stays open until it is dismissed.
    EXPECT_EQ(this->Record().playerMoney, 1499);
    EXPECT_TRUE(this->tab.NotEnoughCashPanel->IsActive());

    this->Tap(4);
    EXPECT_EQ(this->VideoLabel(), this->Left(1)) << "a count of 0 still takes one video";
    this->tab.NoThanks();
    EXPECT_FALSE(this->tab.NotEnoughCashPanel->IsActive());
}

TYPED_TEST(ShopTabTest, NumbersOutsideTheCatalogueChangeNothing) {
    this->Record().playerMoney = 9000;
    this->Tap(4);
    this->Tap(5);
    EXPECT_THAT(this->log.problems, ElementsAre(TypeParam::kWarning));
    // Four items have indices 0 to 3, so this is one past the end and the reward must be dropped.
    this->tab.selectedindex = 4;
    this->EarnVideo();
    EXPECT_EQ(this->Record().*TypeParam::kEquipped, 4);

    this->Tap(INT_MIN);
    // The weapon page takes a number below the range as its first item, while the other two ignore
    // it.
    constexpr bool kMeansTheFirst = std::is_same_v<TypeParam, Weapons>;
    EXPECT_EQ(this->Record().*TypeParam::kEquipped, kMeansTheFirst ? 1 : 4);
}

using WeaponTabTest = ShopTabTest<Weapons>;

TEST_F(WeaponTabTest, GoesByTheRecordsOwnIdOrElseItsPosition) {
    Record().playerMoney = 9000;
    // The ids change after the page has started, so they must be read at the tap. Item 2 is saved
    // under its own id 7; item 4 has id 0 and is saved under its position.
    shop.specialweaponsInfo->weapons[1].weaponId = 7;
    shop.specialweaponsInfo->weapons[3].weaponId = 0;
    Tap(2);
    Tap(4);
    EXPECT_THAT(Record().unlockedSpecialWeapons, ElementsAre(7, 4));
}

using ShopPageStartTest = test::ShopTest;

TEST_F(ShopPageStartTest, FlagsSavedItemsAndPrefersTheRodPagesOwnCatalogue) {
    // Saved before the pages exist, because the flags are set when they start.
    Record().unlockedCharacters = Record().unlockedSpecialWeapons = Record().unlockedFishingRods = {2};
    NewObject().Add<CharacterInfoInShop>();
    NewObject().Add<SpecialWeaponInfoInShop>();
    auto& rods = NewObject().Add<FishInfoInShop>();
    // An empty catalogue is enough: the test compares pointers, and the shop's own catalogue is a
    // different object.
    rods.rodInfoSource = std::make_shared<FishingRodInfo>();
    Step();
    EXPECT_TRUE(shop.characterInfo->characters[1].RuntimeUnlocked);
    EXPECT_FALSE(shop.characterInfo->characters[3].RuntimeUnlocked);
    EXPECT_TRUE(shop.specialweaponsInfo->weapons[1].RuntimeUnlocked);
    EXPECT_EQ(rods.rodInfo, rods.rodInfoSource);
}

}  // namespace
