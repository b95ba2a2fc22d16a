/*
 * Switches one rig between characters by showing one group of objects and one skinned mesh, and
 * hiding the rest. Before the chosen mesh is shown, its bones are redirected by name to those
 * under the animator, so that it follows the shared skeleton.
 */
#include "game/level/PlayerObjectsToenable.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

using BonesByName = std::map<std::string_view, engine::SceneObject*>;

/// Of equal names, the last in hierarchy order wins.
void CollectActive(engine::SceneObject& object, BonesByName& bones) {
    // The keys are views of the objects' names, not copies, so the map must not outlive those
    // names or see them change.
    bones[object.name] = &object;
    for (const auto& child : object.Children()) {
        if (child->IsActive()) CollectActive(*child, bones);
    }
}

void Show(const ObjectstoActive& group, bool shown) {
    for (const auto& object : group.objects) SetActive(object, shown);
}

}  // namespace

void PlayerObjectsToenable::OnCreate() {
    playerObjectsToenable = this;
    animator = Object().GetInChildren<engine::Animator>();
}

void PlayerObjectsToenable::ActiveObjects(int index) {
    if (!animator) return engine::log::Warning("[PlayerObjectsToenable] Animator missing.");
    // Both lists must contain the index. The test comes before anything is hidden, so an unknown
    // index leaves the present character showing.
    if (index < 0 || index >= std::ssize(objectstoActive) || index >= std::ssize(skinnedMeshRenderers))
        return;

    // Hiding every group before showing one lets an object belong to several groups and still end
    // up shown.
    for (const ObjectstoActive& group : objectstoActive) Show(group, false);
    for (const auto& mesh : skinnedMeshRenderers) SetActive(mesh, false);

    const auto chosen = static_cast<std::size_t>(index);
    RebindRendererToAnimator(skinnedMeshRenderers[chosen].Get());
    Show(objectstoActive[chosen], true);
    SetActive(skinnedMeshRenderers[chosen], true);
}

void PlayerObjectsToenable::RebindRendererToAnimator(engine::SkinnedMeshRenderer* smr) const {
    if (!smr || !animator) return;
    BonesByName rig;
    // The animator's own object is always included, but an inactive child is left out with
    // everything below it.
    CollectActive(animator->Object(), rig);

    const auto rebind = [&](engine::Ref<engine::SceneObject>& bone) {
        if (!bone) return;
        const auto match = rig.find(bone->name);
        // A bone with no namesake in the rig keeps its old target.
        if (match != rig.end()) bone = match->second;
    };
    for (auto& bone : smr->bones) rebind(bone);
    rebind(smr->rootBone);
}

}  // namespace game
