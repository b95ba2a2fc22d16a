/*
 * Lays the ground that the other pieces build on: manager, scenery and three canvases.
 */
#include "content/level/Level.h"

#include "content/Props.h"
#include "content/templates/Effects.h"
#include "content/ui/Widgets.h"
#include "engine/ui/LabelLayout.h"
#include "game/level/GameManager.h"
#include "game/level/SceneNames.h"

namespace content {

// Goes by the root's name, so the root must bear its scene's name.
bool Level::IsFishing() const {
    return root.name == game::scenes::kFishingLevel;
}

Level BeginLevel(SceneObject& root, std::string_view worldModel) {
    auto& manager = root.AddChild("GameManager").Add<game::GameManager>();
    root.GetWorld().Use<LabelLayout>();
    manager.standParticlePrefabs = {SparkleBurst(kGold, Afterwards::Stay), ConfettiBurst(Afterwards::Stay)};
    // Members are initialised in order of declaration, so the canvases are made from back to
    // front. Home and player stay null until their pieces are added.
    return {.root = root,
            .land = AddScenery(root, worldModel),
            .manager = manager,
            .controls = AddCanvas(root, "Controls", order::kControls),
            .hud = AddCanvas(root, "Hud", order::kHud),
            .panels = AddCanvas(root, "Panels", order::kLevelPanels)};
}

}  // namespace content
