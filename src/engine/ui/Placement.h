#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Where an object of a canvas lies, and what its ancestors do to its look.
struct Placement {
    Mat4 matrix{1};  ///< From the object's pivot to screen pixels, or to the world.
    Box box;         ///< Around the pivot.
    Color tint = kWhite;
    const Sprite* standIn = nullptr;  ///< Drawn in place of the sprite of this one object's Image.

    /// A screen canvas on a screen of that many pixels.
    static Placement OnScreen(const Canvas& canvas, Vec2 screenSize);
    /// A world canvas as seen from a camera.
    static Placement InWorld(const Canvas& canvas, const Pose& camera);

    Placement OfChild(const SceneObject& child) const;

    Vec2 ToScreen(Vec2 local) const { return matrix * Vec4{local, 0, 1}; }
    /// None for an object scaled down to nothing.
    std::optional<Vec2> FromScreen(Vec2 pixel) const;
    bool Contains(Vec2 pixel) const;
};

/// Pixels to a unit of a screen canvas.
float CanvasScale(Vec2 screenSize);

/// Calls `visit(object, placement)` for `object` and all that is visible below it on the same canvas, from
/// back to front. Children follow what `visit` does to the placement.
template <class Visit>
void WalkCanvas(SceneObject& object, Placement placement, const Visit& visit) {
    if (placement.tint.a <= 0) return;
    visit(object, placement);
    for (const auto& child : object.Children()) {
        if (!child->IsActiveInHierarchy() || child->Get<Canvas>()) continue;
        WalkCanvas(*child, placement.OfChild(*child), visit);
    }
}

}  // namespace engine
