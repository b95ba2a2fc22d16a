#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

/// The extra objects of one character.
struct ObjectstoActive {
    std::vector<engine::Ref<engine::SceneObject>> objects;
};

/// Dresses the shared character rig as one of the characters.
class PlayerObjectsToenable final : public engine::Component {
public:
    /// The one created last, so a scene should hold only one.
    static inline engine::Ref<PlayerObjectsToenable> playerObjectsToenable;

    // One of each for every character, in the order of their ids.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<ObjectstoActive> objectstoActive;

    engine::Ref<engine::Animator> animator;  ///< Found at or below this object when it is created.

    /// Shows the character whose id is `index` + 1 and hides the others; nothing for an unknown one.
    void ActiveObjects(int index);
    /// Points the mesh's bones at the rig's bones of the same names.
    void RebindRendererToAnimator(engine::SkinnedMeshRenderer* smr) const;

private:
    void OnCreate() override;
};

}  // namespace game
