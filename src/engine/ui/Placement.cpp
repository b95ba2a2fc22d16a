/*
 * Works out where each object of a canvas lands and how it is tinted. OnScreen or InWorld gives
 * the root placement, and OfChild derives each lower one from its parent's matrix, box and tint.
 * Alpha multiplies on the way down, so a faded group fades all below it.
 */
#include "engine/ui/Placement.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {

namespace {

float GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    return group ? Clamp01(group->alpha) : 1;
}

}  // namespace

float CanvasScale(Vec2 screenSize) {
    // The smaller ratio keeps the whole reference area on the screen: at 2 times its width and 1.5
    // times its height the scale is 1.5, and OnScreen's box gains the spare width.
    const Vec2 ratio = screenSize / Canvas::kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Placement Placement::OnScreen(const Canvas& canvas, Vec2 screenSize) {
    const float scale = CanvasScale(screenSize);
    const Vec2 halfSize = screenSize / (2 * scale);
    return {.matrix = ComposeMatrix({screenSize / 2.0f, 0}, kNoRotation, Vec3{scale}),
            .box = {-halfSize, halfSize},
            .tint = {1, 1, 1, GroupAlpha(canvas.Object())}};
}

Placement Placement::InWorld(const Canvas& canvas, const Pose& camera) {
    const SceneObject& object = canvas.Object();
    const Rect* rect = object.Get<Rect>();
    const float alpha = canvas.AlphaAt(glm::distance(object.Position(), camera.position)) * canvas.shown;
    return {.matrix = canvas.faceCamera ? ComposeMatrix(object.Position(), camera.rotation, object.Scale())
                                        : object.Matrix(),
            .box = rect ? rect->Within({}) : Box{},
            .tint = {1, 1, 1, alpha * GroupAlpha(object)}};
}

Placement Placement::OfChild(const SceneObject& child) const {
    const Rect* rect = child.Get<Rect>();
    // Area and pivot are both measured in the parent's box; subtracting one from the other below
    // makes rotation and scale act about the pivot.
    const Box area = rect ? rect->Within(box) : box;
    const Vec2 pivot = rect ? rect->PivotWithin(box) : box.Centre();
    const Vec3 position = Vec3{pivot, 0} + child.LocalPosition();
    return {.matrix = matrix * ComposeMatrix(position, child.LocalRotation(), child.LocalScale()),
            .box = {area.min - pivot, area.max - pivot},
            .tint = tint * Color{1, 1, 1, GroupAlpha(child)}};
}

std::optional<Vec2> Placement::FromScreen(Vec2 pixel) const {
    const glm::mat2 axes{matrix};
    // A flattened matrix has no usable inverse, so nothing on such an object can be hit.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
    return glm::inverse(axes) * (pixel - Vec2{matrix[3]});
}

bool Placement::Contains(Vec2 pixel) const {
    const std::optional<Vec2> local = FromScreen(pixel);
    return local && box.Contains(*local);
}

}  // namespace engine
