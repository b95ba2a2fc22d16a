/*
 * Looks up a loaded model's clips and nodes by name, and copies its node tree into a scene.
 * Instantiate first builds the objects from the roots down, then adds the renderers, which need
 * the finished objects as bones.
 */
#include "engine/render/Model.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class T>
const T& Named(const std::vector<T>& list, std::string_view name, const std::string& file, const char* kind) {
    // When several entries share a name, the first one wins.
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) throw AssetError(file, fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

void AddRenderer(const Model::Node& node, SceneObject& object, const std::vector<SceneObject*>& objects) {
    if (node.skin.bones.empty()) {
        object.Add<MeshRenderer>(node.mesh);
        return;
    }
    auto& renderer = object.Add<SkinnedMeshRenderer>(node.mesh, node.skin.inverseBindPoses);
    for (const int bone : node.skin.bones) renderer.bones.emplace_back(objects[bone]);
    // There is a first bone, since a skin without bones has returned above.
    renderer.rootBone = renderer.bones.front();
}

}  // namespace

const AnimationClip& Model::Clip(std::string_view name) const {
    return Named(clips, name, file, "clip");
}

const Model::Node& Model::NodeNamed(std::string_view name) const {
    return Named(nodes, name, file, "node");
}

void Model::Instantiate(SceneObject& parent, const NodeFilter& wanted) const {
    // Parallel to nodes. An entry stays null when the filter leaves out its node or one above it.
    std::vector<SceneObject*> objects(nodes.size());
    const auto build = [&](const auto& self, const std::vector<int>& siblings, SceneObject& above) -> void {
        for (const int index : siblings) {
            const Node& node = nodes[index];
            if (wanted && !wanted(node)) continue;
            objects[index] = &above.AddChild(node.name, node.position, node.rotation);
            objects[index]->SetLocalScale(node.scale);
            self(self, node.children, *objects[index]);
        }
    };
    build(build, roots, parent);

    // This waits for the whole tree because a skin may name bones that come later than its own
    // node.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (objects[i] && nodes[i].mesh) AddRenderer(nodes[i], *objects[i], objects);
    }
}

}  // namespace engine
