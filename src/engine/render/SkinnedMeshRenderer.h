#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Shows a mesh that follows its bones. What hangs on a missing bone follows the renderer's object.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;  ///< The one among the bones that tells whether the mesh is in view.

    /// `inverseBindPoses` lead from the mesh's space into that of each bone.
    SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<Mat4> inverseBindPoses)
        : MeshRenderer(std::move(mesh)), inverseBindPoses(std::move(inverseBindPoses)) {}

    Mat4 Placement() const override;
    void AppendSkin(std::vector<Mat4>& matrices) const override;

private:
    Mat4 BoneMatrix(std::size_t index) const;

    std::vector<Mat4> inverseBindPoses;
};

}  // namespace engine
