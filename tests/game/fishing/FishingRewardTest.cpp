/*
 * Checks which prefab a rod's tiers give for a fill from 0 to 1.
 */
#include "game/fishing/FishingRewardConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Config = game::FishingRewardConfig;
using Tier = Config::Tier;

TEST(FishingRewardTest, TheFirstTierThatEnclosesTheFillWins) {
    const Template a{"A", {}}, b{"B", {}}, c{"C", {}}, none;
    // Key 1 appears twice and the first entry counts. Rod 2 has an empty tier that is skipped, and
    // rod 4 has no tiers.
    const Config config{{{1, {Tier{0, a}, Tier{0.4f, b}, Tier{0.8f, c}}},
                         {1, {Tier{0, c}}},
                         {2, {Tier{0.2f, a}, std::nullopt, Tier{0.9f, c}}},
                         {3, {Tier{0.6f, a}, Tier{0.1f, b}, Tier{0.7f, c}, Tier{0.3f, a}}},
                         {.fishingrodID = 4}}};
    // List order decides for rod 3: at 0.8 it gives `a`, from 0.6, although `c` starts at 0.7.
    const std::tuple<int, float, Template> cases[] = {
        {1, 0, a},       {1, 0.39f, a}, {1, 0.4f, b}, {1, 0.79f, b}, {1, 0.8f, c}, {1, 1, c},
        {2, 0.1f, none}, {2, 0.5f, a},  {2, 0.9f, c}, {3, 0.5f, b},  {3, 0.8f, a}, {4, 1, none}};
    for (const auto& [rod, fill, expected] : cases) {
        const Config::Result result = config.Evaluate(rod, fill);
        EXPECT_TRUE(result.gizmitPrefab == expected) << "rod " << rod << " at " << fill;
        EXPECT_EQ(result.tierName, "");
    }
    // Only an unlisted rod is named "None"; a listed one without a match has an empty name.
    EXPECT_EQ(config.Evaluate(5, 1).tierName, "None");
    EXPECT_FALSE(config.Evaluate(5, 1).gizmitPrefab);
}

}  // namespace
