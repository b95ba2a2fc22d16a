#pragma once

#include "content/level/Level.h"

namespace content {

/// A card in the head-up display that names the player's next step. Comes after the touch controls.
void AddGoalCard(Level& level);

/// A card that takes the goal card's place while `cue` is shown.
void AddMomentGoal(Level& level, SceneObject& cue, std::string_view icon, std::string goal);

/// The three steps of the game as pictures, 600 by 130 units, `y` from the middle of a cream panel.
void AddGoalStrip(const Level& level, SceneObject& panel, float y);

}  // namespace content
