/*
 * Turns the fishing data into a reward config, one entry per rod with its ascending tiers. Gizmit
 * names are resolved against the gizmit table while reading, so the config carries templates and a
 * misspelt name fails at loading and not at the catch.
 */
#include "content/templates/FishingTable.h"

#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"

namespace content {
namespace {

using Config = game::FishingRewardConfig;

std::vector<std::optional<Config::Tier>> ReadTiers(const JsonReader& rows, const GizmitTable& gizmits) {
    std::vector<std::optional<Config::Tier>> tiers;
    for (const JsonReader& row : rows.Items()) {
        const float minFill = row["minFill"].Within(0.0f, 1.0f);
        // Strictly ascending: after a tier at 0.3, another 0.3 is refused just like 0.2. The last
        // element can be dereferenced without a check because this loop adds no empty optionals.
        if (!tiers.empty() && minFill <= tiers.back()->minFill) {
            row["minFill"].Fail("must be above that of the tier before");
        }
        const auto name = row["gizmit"].As<std::string>();
        const game::GizmitType* type = gizmits.Named(name);
        // The code below dereferences `type`, which relies on Fail throwing and not returning.
        if (!type) row["gizmit"].Fail(fmt::format("there is no gizmit named '{}'", name));
        tiers.emplace_back(Config::Tier{minFill, type->prefab});
    }
    return tiers;
}

}  // namespace

Config ReadFishingTable(const JsonReader& document, const GizmitTable& gizmits) {
    Config config;
    for (const JsonReader& row : document["rods"].Items()) {
        const auto id = row["rodId"].Within(1, std::numeric_limits<std::int32_t>::max());
        // Looks among the rods read so far, so the error points at the second of two equal ids.
        if (config.GetFishingRodReward(id)) row["rodId"].Fail(fmt::format("{} is used twice", id));
        config.fishingRodRewards.push_back({id, ReadTiers(row["tiers"], gizmits)});
    }
    return config;
}

Config FishingTableOf(const World& world) {
    return ReadFishingTable(JsonReader::Open(world.Service<Assets>(), "data/fishing.json"),
                            GizmitTable::Of(world));
}

}  // namespace content
