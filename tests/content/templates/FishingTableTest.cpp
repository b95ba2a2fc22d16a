/*
 * Checks the fishing reward table in two ways: that the shipped rewards get better with skill and
 * rod, and that faulty rows are refused with a message naming the file and the entry. Rewards are
 * compared by the income of their gizmit, looked up in the gizmit table by prefab.
 */
#include "content/templates/FishingTable.h"

#include "engine/storage/JsonReader.h"
#include "support/AssetErrors.h"
#include "support/WorldTest.h"

namespace {

using namespace content;
using FishingTableTest = test::WorldTest;

TEST_F(FishingTableTest, FasterTappingAndBetterRodsCatchBetterGizmits) {
    const game::FishingRewardConfig config = FishingTableOf(world);
    const auto& types = GizmitTable::Of(world).All();
    // Holds the incomes of the previous rod by tier. The zeros mean that the first rod only has to
    // earn something.
    std::vector<int> lesserRod(3, 0);
    for (int id = 1; id <= 4; ++id) {
        const auto* rewards = config.GetFishingRodReward(id);
        ASSERT_TRUE(rewards && rewards->rewardOptions.size() == 3) << id;
        int lesserTier = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Template& prefab = rewards->rewardOptions[i]->gizmitPrefab;
            const int income =
                std::ranges::find(types, prefab, &game::GizmitType::prefab)->productionPerSecond;
            // An income must beat both the tier below on the same rod and the same tier on the rod
            // before.
            EXPECT_GT(income, std::max(lesserTier, lesserRod[i])) << "rod " << id << ", tier " << i;
            lesserTier = lesserRod[i] = income;
        }
    }
}

TEST_F(FishingTableTest, ABadRowIsRefusedByFileAndEntry) {
    // The rows hold a repeated rod id, an unknown gizmit and a minFill that falls from 0.5 to 0.2.
    for (const auto& [rods, entry] :
         {std::pair{R"({"rodId": 1, "tiers": []}, {"rodId": 1, "tiers": []})", "rods[1].rodId"},
          {R"({"rodId": 1, "tiers": [{"minFill": 0, "gizmit": "Nobody"}]})", "rods[0].tiers[0].gizmit"},
          {R"({"rodId": 1, "tiers": [{"minFill": 0.5, "gizmit": "Toastle"}, {"minFill": 0.2}]})",
           "rods[0].tiers[1].minFill"}}) {
        const auto document = JsonReader::Parse(fmt::format(R"({{"rods": [{}]}})", rods), "table.json");
        const auto error = test::AssetErrorOf([&] { ReadFishingTable(document, GizmitTable::Of(world)); });
        EXPECT_NE(error.find(std::string{"table.json: "} + entry), std::string::npos) << error;
    }
}

}  // namespace
