#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Bakes the scene's walkable ground for Navigation when it is created. A scene has one at most.
///
/// It is made from the enabled solid colliders of active objects, but not those of bodies, agents
/// and gates. Agents keep half a metre from walls, so a doorway should be 2.5 m wide or more.
class NavMesh final : public Component {
public:
    LayerMask layers = {Layer::Default};
    /// Only ground that is connected to this point is kept; without one, the largest connected piece.
    std::optional<Vec3> reachableFrom;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
