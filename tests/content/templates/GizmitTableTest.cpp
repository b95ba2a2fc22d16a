/*
 * Checks that the gizmit table and the templates made from it agree, and that a faulty row is
 * refused. The first test spawns each type's prefab and compares the new object with the table
 * entry, then buys it to hear its voice. The second builds small tables in memory and looks for
 * the file and entry in the error.
 */
#include "content/templates/GizmitTable.h"

#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"
#include "game/gizmits/Gizmit.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using content::GizmitTable;
using GizmitTableTest = test::GameTest;

/// Restored, caught and crate gizmits are never given a type.
TEST_F(GizmitTableTest, EveryTemplateHasItsTypesValuesAndAVoice) {
    const GizmitTable& table = GizmitTable::Of(world);
    ASSERT_EQ(table.All().size(), 12u);
    for (const game::GizmitType& type : table.All()) {
        game::Gizmit& gizmit = *world.Spawn(type.prefab, Pose{})->Get<game::Gizmit>();
        EXPECT_EQ(Shown(gizmit.nameText), type.displayName);
        EXPECT_EQ(
            std::tie(gizmit.rarity, gizmit.productionPerSecond, gizmit.sellPrice, gizmit.visibilityTime),
            std::tie(type.rarity, type.productionPerSecond, type.sellPrice, type.visibilityTime));
        // The voice is counted under the display name, so two types sharing a name would push the
        // count to 2 and fail.
        gizmit.Buy(game::Gizmit::OwnerType::Player, nullptr);
        EXPECT_EQ(sounds.Count(type.displayName), 1) << type.displayName;
    }
}

TEST_F(GizmitTableTest, ABadRowIsRefusedByFileAndEntry) {
    // Doubled braces come out of the formatter as single ones, which the JSON needs.
    const auto row = [](const char* name, const char* rarity, const char* model) {
        return fmt::format(R"({{"name": "{}", "rarity": "{}", "model": "gizmits/{}", "visibilityTime": 9,
                               "productionPerSecond": 1, "sellPrice": 1, "weight": 1}})",
                           name, rarity, model);
    };
    // The first row is always a valid A, so each second row has one fault: a name already used, an
    // unknown rarity or an unknown model.
    for (const auto& [second, entry] : {std::pair{row("A", "Rare", "toastle"), "table.json: gizmits[1].name"},
                                        {row("B", "Mythic", "toastle"), "table.json: gizmits[1].rarity"},
                                        {row("B", "Rare", "nobody"), "table.json: gizmits[1].model"}}) {
        const auto text = fmt::format(R"({{"gizmits": [{}, {}]}})", row("A", "Common", "zestling"), second);
        try {
            GizmitTable{JsonReader::Parse(text, "table.json"), test::GameAssets()};
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "accepted " << second;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string_view{error.what()}.find(entry), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
