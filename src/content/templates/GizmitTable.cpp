/*
 * Loads the gizmit types from data and answers lookups by name and by rarity. Each row is checked
 * in full before it is stored, and an error leaves no half-filled table behind. Types and model
 * names live in two vectors that share their indices, which is how a type found by name leads to
 * its model.
 */
#include "content/templates/GizmitTable.h"

#include "content/templates/GizmitTemplate.h"
#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"

namespace content {
namespace {

constexpr const char* kFile = "data/gizmits.json";
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// The position of the matched word becomes the enum value, so the list of rarities must keep the
// order of GizmitRarity. The prefab is left unset here and is filled in by the constructor.
game::GizmitType ReadValues(const JsonReader& row) {
    return {.displayName = row["name"].As<std::string>(),
            .rarity = static_cast<game::GizmitRarity>(row["rarity"].OneOf({"Common", "Rare", "Epic"})),
            .visibilityTime = row["visibilityTime"].Within(1, 3600),
            .productionPerSecond = row["productionPerSecond"].Within(0, kMost),
            .sellPrice = row["sellPrice"].Within(0, kMost),
            .weight = row["weight"].Within(0.0f, 1e6f)};
}

}  // namespace

const GizmitTable& GizmitTable::Of(const World& world) {
    return world.Service<Assets>().Get<GizmitTable>(kFile);
}

GizmitTable GizmitTable::Load(Assets& assets, const std::string& name) {
    return {JsonReader::Open(assets, name), assets};
}

GizmitTable::GizmitTable(const JsonReader& document, const Assets& assets) {
    for (const JsonReader& row : document["gizmits"].Items()) {
        game::GizmitType type = ReadValues(row);
        if (type.displayName.empty()) row["name"].Fail("must not be empty");
        // The type is not in the list yet, so a match can only be an earlier row.
        if (Named(type.displayName)) row["name"].Fail(fmt::format("'{}' is used twice", type.displayName));

        const auto model = row["model"].As<std::string>();
        // Checked here so that a missing file is reported with its row, and not when the first
        // such gizmit is created.
        if (!assets.Exists(fmt::format("models/{}.glb", model))) {
            row["model"].Fail(fmt::format("there is no model '{}'", model));
        }

        // The template copies the type, so it is made after all values are read, while the prefab
        // is still unset, and before the type is moved into the list.
        type.prefab = GizmitTemplate(type, model);
        // The two lists must grow together, because AddFigure uses an index into one for the
        // other.
        types.push_back(std::move(type));
        models.push_back(model);
    }
}

// Filters a copy, so the table is untouched and the matches keep their order. The result is empty
// when no type has that rarity.
std::vector<game::GizmitType> GizmitTable::OfRarity(game::GizmitRarity rarity) const {
    std::vector<game::GizmitType> matches = types;
    std::erase_if(matches, [&](const game::GizmitType& type) { return type.rarity != rarity; });
    return matches;
}

// Compares the exact name, including case. The pointer leads into the table's own vector, so it is
// valid no longer than the table.
const game::GizmitType* GizmitTable::Named(std::string_view name) const {
    const auto match = std::ranges::find(types, name, &game::GizmitType::displayName);
    return match == types.end() ? nullptr : &*match;
}

SceneObject& GizmitTable::AddFigure(SceneObject& parent, std::string_view name) const {
    const game::GizmitType* type = Named(name);
    if (!type) throw AssetError(kFile, fmt::format("there is no gizmit named '{}'", name));
    // The distance from the start of the vector is the index: the third type gives 2 and so the
    // third model. This works because Named returns a pointer into `types` and not to a copy.
    return AddGizmitFigure(parent, models[static_cast<std::size_t>(type - types.data())]);
}

}  // namespace content
