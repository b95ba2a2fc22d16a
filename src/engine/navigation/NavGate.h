#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Blocks the ground within a box around its object while it is active and enabled. Agents then walk
/// around it, or as near to their destination as they can get, and go on when it opens.
///
/// It must be in the scene, active or not, when the mesh is baked, and must not move afterwards.
/// Colliders at or below its object are left out of the mesh.
class NavGate final : public Component {
public:
    Vec3 size = kOne;  ///< From face to face, in the object's space. Its height does not matter.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
