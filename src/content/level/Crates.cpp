/*
 * Puts a breakable crate at each "Crate" marker of the land, in the marker's position and
 * rotation. The model gives the look and, through a marker inside it, the collider's shape; the
 * hit receiver wobbles that model, and the box holds the prefabs to choose from.
 */
#include "content/level/Crates.h"

#include "content/Props.h"
#include "content/templates/Effects.h"
#include "content/templates/GizmitTable.h"
#include "engine/physics/Collider.h"
#include "game/gizmits/CrateHitReceiver.h"
#include "game/gizmits/GizmitBox.h"

namespace content {
namespace {

/// Every Common gizmit, and the humblest Rare one as the lucky find.
std::vector<Template> Contents(const GizmitTable& table) {
    std::vector<Template> contents;
    for (const auto& type : table.OfRarity(game::GizmitRarity::Common)) contents.push_back(type.prefab);
    const auto rare = table.OfRarity(game::GizmitRarity::Rare);
    // Without a Rare type in the table, the crates hold Common ones alone; front() needs a list
    // that isn't empty.
    if (!rare.empty()) contents.push_back(rare.front().prefab);
    return contents;
}

}  // namespace

void AddCrates(Level& level) {
    const std::vector<Template> contents = Contents(GizmitTable::Of(level.root.GetWorld()));
    for (const SceneObject* site : Markers(level.land, "Crate")) {
        SceneObject& crate = level.root.AddChild("Crate", site->Position(), site->Rotation());
        SceneObject& model = AddModel(crate, "scenery/crate");
        const SceneObject& solid = Marker(model, "Solid_Crate_00");
        // The marker's scale counts as half the size: a scale of 0.5 along an axis makes the box 1
        // long there.
        crate.Add<BoxCollider>(solid.LocalScale() * 2.0f, solid.LocalPosition());
        crate.Add<game::CrateHitReceiver>().wobbler = model;

        auto& box = crate.Add<game::GizmitBox>();
        box.gizmitPrefabs = contents;
        box.breakFx = DustBurst();
    }
}

}  // namespace content
