/*
 * Places .glb models under scene objects and finds their nodes by name. Scenery goes through
 * AddModel, then gets its world pose, its colliders, and layers and render flags chosen by node
 * name prefix, and last its camera solids.
 */
#include "content/Props.h"

#include <fmt/core.h>

#include "content/CameraSolids.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/Layers.h"

namespace content {

const Model& ModelNamed(const SceneObject& anywhere, std::string_view name) {
    return anywhere.GetWorld().Service<Assets>().Get<Model>(fmt::format("models/{}.glb", name));
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, const Model::NodeFilter& wanted) {
    // "scenery/gate" gives "gate". Without a slash, npos + 1 wraps to 0 and the whole name stays.
    SceneObject& object = parent.AddChild(std::string{name.substr(name.rfind('/') + 1)});
    ModelNamed(parent, name).Instantiate(object, wanted);
    return object;
}

SceneObject& AddScenery(SceneObject& parent, std::string_view name, const Pose& pose) {
    SceneObject& object = AddModel(parent, fmt::format("scenery/{}", name));
    object.SetWorldPose(pose);
    AddSolids(object);
    for (const auto& node : object.Children()) {
        if (node->name.starts_with("Solid_Barrier")) node->layer = game::layers::kBarrier;
        auto* renderer = node->Get<MeshRenderer>();
        if (renderer && node->name.starts_with("Ground")) renderer->castsShadow = false;
        // What the camera may come close to stays whole: the floors, the lake and the run's cliffs.
        if (renderer && (node->name.starts_with("Ground") || node->name.starts_with("Cliff")))
            renderer->fades = false;
    }
    // Comes after the loop, as it passes over parts that can fade and so depends on `fades`.
    AddCameraSolids(object);
    return object;
}

SceneObject& Marker(SceneObject& model, std::string_view name) {
    SceneObject* marker = model.Find(name);
    // Reports the object's present name, so a model renamed after placing appears under the new
    // one.
    if (!marker) throw AssetError(model.name + ".glb", fmt::format("there is no node named '{}'", name));
    return *marker;
}

std::vector<SceneObject*> Markers(SceneObject& model, std::string_view prefix) {
    std::vector<SceneObject*> markers;
    // The count so far is the next number, so a gap ends the list: _00, _01, _03 gives two.
    while (SceneObject* next = model.Find(fmt::format("{}_{:02}", prefix, markers.size()))) {
        markers.push_back(next);
    }
    return markers;
}

}  // namespace content
