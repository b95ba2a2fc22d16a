#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class MeshRenderer;

/// Fades out every mesh at or below its object while the main camera's eye is near a point of it, so
/// that a camera backed up against something behind a character sees past the character rather than
/// into it. Meshes switched off meanwhile fade with the rest, and one that leaves, such as something
/// put down, is given back whole.
class NearEyeFade final : public Component {
public:
    Vec3 centre{0};        ///< Of the point, in the object's space.
    float shownFrom = 0;   ///< Metres from the point at which the meshes are drawn whole...
    float goneWithin = 0;  ///< ...and within which they are not drawn at all.

private:
    void OnLateUpdate(float dt) override;

    std::vector<MeshRenderer*> meshes;     ///< Those below the object in this frame.
    std::vector<Ref<MeshRenderer>> faded;  ///< Those drawn faded since the last frame.
};

}  // namespace engine
