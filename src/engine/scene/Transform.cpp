/*
 * Converts world values into local ones and caches each transform's world placement. A setter
 * marks just its own transform stale; descendants find out in Placed, by comparing the parent's
 * version with the one they last used.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

void Transform::SetPosition(Vec3 position) {
    if (!parentTransform) return SetLocalPosition(position);
    const Vec3 local = glm::affineInverse(parentTransform->Matrix()) * Vec4{position, 1};
    // Under a parent scaled to nothing no local position reaches the point.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parentTransform ? glm::conjugate(parentTransform->Rotation()) * rotation : rotation);
}

void Transform::SetScale(Vec3 scale) {
    const Vec3 inherited = parentTransform ? parentTransform->Scale() : kOne;
    // Divides by the parent's scale on each axis: a wanted 6 under a parent of 2 gives a local 3.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : 1;
    SetLocalScale(scale);
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::Watch(TransformWatch& watch) const {
    // Ends at the first transform already marked in this watch, so siblings do not walk their
    // shared ancestors twice.
    for (const Transform* transform = this;
         transform && (transform->watcher != &watch || transform->watchedIn != watch.present);
         transform = transform->parentTransform) {
        transform->watcher = &watch;
        transform->watchedIn = watch.present;
    }
}

void Transform::AttachTo(const Transform* newParent) {
    parentTransform = newParent;
    // Versions of two parents are unrelated: both may stand at 4, and the old placement would then
    // pass for current.
    placement.stale = true;
    CountChange();
}

const Transform::Placement& Transform::Placed() const {
    // Brings the ancestors up to date first, since the parent's version can be compared only after
    // that.
    const Placement* above = parentTransform ? &parentTransform->Placed() : nullptr;
    if (!placement.stale && (!above || above->version == placement.parentVersion)) return placement;

    placement.matrix = ComposeMatrix(localPosition, localRotation, localScale);
    placement.rotation = localRotation;
    placement.scale = localScale;
    if (above) {
        placement.matrix = above->matrix * placement.matrix;
        placement.rotation = above->rotation * localRotation;
        placement.scale *= above->scale;
        placement.parentVersion = above->version;
    }
    placement.stale = false;
    ++placement.version;
    return placement;
}

}  // namespace engine
