#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Prelude.h"
#include "game/gizmits/GizmitType.h"

namespace engine {
class Assets;
class JsonReader;
}  // namespace engine

namespace content {

/// Every kind of gizmit. One row gives its values to both a type record and that type's template.
class GizmitTable {
public:
    /// The game's own table. Throws AssetError.
    static const GizmitTable& Of(const World& world);

    /// Throws AssetError, naming file and entry, for a duplicate name, an unknown rarity, a missing model
    /// or a number out of range.
    GizmitTable(const JsonReader& document, const Assets& assets);
    static GizmitTable Load(Assets& assets, const std::string& name);

    const std::vector<game::GizmitType>& All() const { return types; }
    std::vector<game::GizmitType> OfRarity(game::GizmitRarity rarity) const;
    /// None for an unknown name.
    const game::GizmitType* Named(std::string_view name) const;

    /// A new child that shows the idling model of the type of that name, with no rules or labels. Its
    /// Animator walks while "IsMoving" is set. Throws AssetError for an unknown name.
    SceneObject& AddFigure(SceneObject& parent, std::string_view name) const;

private:
    std::vector<game::GizmitType> types;
    std::vector<std::string> models;  ///< Of each of the types.
};

}  // namespace content
