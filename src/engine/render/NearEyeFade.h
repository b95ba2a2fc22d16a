#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Fades out every mesh at or below its object while the main camera's eye is near a point of it, so
/// that a camera backed up against something behind a character sees past the character rather than
/// into it.
class NearEyeFade final : public Component {
public:
    Vec3 centre{0};        ///< Of the point, in the object's space.
    float shownFrom = 0;   ///< Metres from the point at which the meshes are drawn whole...
    float goneWithin = 0;  ///< ...and within which they are not drawn at all.

private:
    void OnLateUpdate(float dt) override;

    float lastOpacity = 1;
};

}  // namespace engine
