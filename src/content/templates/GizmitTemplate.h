#pragma once

#include <string>
#include <string_view>

#include "content/Prelude.h"
#include "game/gizmits/GizmitType.h"

namespace content {

/// The colour of a rarity on labels, boxes and ground.
Color ColorOf(game::GizmitRarity rarity);

/// A new child that shows a gizmit's model and plays its clips.
SceneObject& AddGizmitFigure(SceneObject& parent, std::string_view model);

/// A whole gizmit with the values of `type`: figure, labels, trigger and navigation agent.
Template GizmitTemplate(const game::GizmitType& type, std::string model);

}  // namespace content
