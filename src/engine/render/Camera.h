#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

/// A view of the scene along its object's +z.
class Camera final : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom edge to the top.
    float nearClip = 0.3f;   ///< Metres.
    float farClip = 600;     ///< Metres.
    int priority = 0;
    Color background = Rgb(0x8FD3FF);  ///< Seen where the scene has no sky.

    /// What the view is of, as an upright capsule that stands on its object. Whatever stands between it
    /// and the eye, or in the near plane, turns see-through while it does, unless it cannot fade.
    Ref<SceneObject> subject;
    float subjectHeight = 0;  ///< Metres.
    float subjectRadius = 0;

    /// The enabled camera of highest priority, the last enabled among equals. None when there is none.
    static Camera* Main(World& world);

    /// From the world to view space. The object's scale plays no part.
    Mat4 View() const;
    /// From view space to clip space, for a screen `aspect` times as wide as it is high.
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
