#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Prelude.h"
#include "engine/render/Model.h"

namespace content {

/// The model "models/<name>.glb".
const Model& ModelNamed(const SceneObject& anywhere, std::string_view name);

/// A new child that shows a model, such as "items/bat", and is named after its file.
SceneObject& AddModel(SceneObject& parent, std::string_view name, const Model::NodeFilter& wanted = {});

/// A model of "scenery/" at a world pose, with its colliders. Those that are taller than they look
/// go on the barrier layer, which the camera sees through; what is drawn gets the camera's own.
SceneObject& AddScenery(SceneObject& parent, std::string_view name, const Pose& pose = {});

/// The node of that name in a placed model. Throws AssetError when it has none.
SceneObject& Marker(SceneObject& model, std::string_view name);

/// The nodes "<prefix>_00", "<prefix>_01" and so on, for as far as they go.
std::vector<SceneObject*> Markers(SceneObject& model, std::string_view prefix);

}  // namespace content
