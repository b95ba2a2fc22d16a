/*
 * Gives a mesh a place in the world and its own base map transforms, and keeps itself on the
 * world's roster of renderers while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

const Material* MeshRenderer::SharedMaterial(int index) const {
    if (!mesh || index < 0 || index >= std::ssize(mesh->Parts())) return nullptr;
    return &mesh->Parts()[index].material;
}

void MeshRenderer::SetBaseMapTransform(int index, Vec4 tilingAndOffset) {
    if (!SharedMaterial(index)) return;
    // Parts not set yet get an empty optional, which BaseMapTransform reads as the material's own
    // values.
    baseMapTransforms.resize(mesh->Parts().size());
    baseMapTransforms[index] = tilingAndOffset;
}

Vec4 MeshRenderer::BaseMapTransform(int index) const {
    const Material* material = SharedMaterial(index);
    if (!material) return {1, 1, 0, 0};
    const Vec4 shared{material->tiling, material->offset};
    // The list stays empty until the first SetBaseMapTransform, so its length is checked apart
    // from the mesh's.
    return index < std::ssize(baseMapTransforms) ? baseMapTransforms[index].value_or(shared) : shared;
}

Mat4 MeshRenderer::Placement() const {
    return Object().Matrix();
}

void MeshRenderer::OnEnable() {
    GetWorld().Use<Roster<MeshRenderer>>().Add(*this);
}

void MeshRenderer::OnDisable() {
    GetWorld().Use<Roster<MeshRenderer>>().Remove(*this);
}

}  // namespace engine
