/*
 * Places a mesh in the world by its bones, one matrix for each inverse bind pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Mat4 SkinnedMeshRenderer::Placement() const {
    // A root that is not listed gives bones.size(), for which BoneMatrix returns the object's
    // matrix.
    return BoneMatrix(std::ranges::find(bones, rootBone) - bones.begin());
}

void SkinnedMeshRenderer::AppendSkin(std::vector<Mat4>& matrices) const {
    for (std::size_t i = 0; i < inverseBindPoses.size(); ++i) matrices.push_back(BoneMatrix(i));
}

Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t index) const {
    const bool bound = index < bones.size() && index < inverseBindPoses.size() && bones[index];
    return bound ? bones[index]->Matrix() * inverseBindPoses[index] : Object().Matrix();
}

}  // namespace engine
