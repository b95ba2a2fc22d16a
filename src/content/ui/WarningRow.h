#pragma once

#include "content/Prelude.h"

namespace content {

/// Keeps whichever of its children are shown side by side around its middle and makes them throb, with a glow
/// that is on while any of them is.
class WarningRow final : public Component {
public:
    float spacing = 0;  ///< Units between the middles of two children.
    Ref<SceneObject> glow;

private:
    void OnLateUpdate(float dt) override;
};

}  // namespace content
