#include "content/level/Level.h"

#include "content/Props.h"
#include "content/ui/Widgets.h"
#include "game/level/GameManager.h"

namespace content {

Level BeginLevel(SceneObject& root, std::string_view worldModel) {
    auto& manager = root.AddChild("GameManager").Add<game::GameManager>();
    return {.root = root,
            .land = AddScenery(root, worldModel),
            .manager = manager,
            .controls = AddCanvas(root, "Controls", order::kControls),
            .hud = AddCanvas(root, "Hud", order::kHud),
            .panels = AddCanvas(root, "Panels", order::kLevelPanels)};
}

}  // namespace content
