#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a mesh at its object. Renderers are batched afresh every frame, so moving, tinting and
/// hiding one costs nothing extra.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;  ///< May be none.
    /// Multiplies every material. Below an alpha of 1 opaque surfaces are drawn blended too, and at 0
    /// the mesh is not drawn; its shadow stays, as that of an opaque mesh.
    Color tint = kWhite;
    bool castsShadow = true;
    /// Whether it turns see-through where it hides the main camera's subject or holds its near plane.
    /// What the camera may come close to, such as floors and cliffs, should not.
    bool fades = true;

    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

    /// The material of one of the mesh's parts, the same for all its renderers. None for a bad index.
    const Material* SharedMaterial(int index) const;

    /// Replaces, for this renderer alone, a material's tiling (x, y) and offset (z, w). A bad index
    /// does nothing.
    void SetBaseMapTransform(int index, Vec4 tilingAndOffset);
    /// What was set here, or else the material's own tiling and offset.
    Vec4 BaseMapTransform(int index) const;

    /// From the mesh's space to the world; for a skinned mesh, roughly.
    virtual Mat4 Placement() const;
    /// Appends the matrix from the mesh's space to the world for each bone, if there are any.
    virtual void AppendSkin(std::vector<Mat4>& /*matrices*/) const {}

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::optional<Vec4>> baseMapTransforms;
};

}  // namespace engine
