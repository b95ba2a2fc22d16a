#pragma once

#include "content/Prelude.h"

namespace game {
class BaseController;
class GameManager;
class PlayerActionMaster;
}  // namespace game

namespace content {

/// What the pieces of a level share while it is being built. Each piece is a function `AddX(Level&)`.
struct Level {
    SceneObject& root;
    SceneObject& land;  ///< The world's model, whose markers say where the pieces go.
    game::GameManager& manager;

    // Screen canvases, from back to front.
    SceneObject& controls;
    SceneObject& hud;
    SceneObject& panels;

    // Set by the piece that adds them, for the pieces that follow.
    game::BaseController* home = nullptr;
    game::PlayerActionMaster* player = nullptr;

    bool IsFishing() const;
};

/// An empty level on the scenery model `worldModel`: its land, its manager and its canvases.
Level BeginLevel(SceneObject& root, std::string_view worldModel);

}  // namespace content
