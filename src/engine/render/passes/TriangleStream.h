#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

class ParticleEffect;

/// Triangles on their way to GL, placed in the world, skinned and rid of their backs on the CPU.
///
/// Any number of meshes thus share a draw call, and a software rasteriser, which pays for each
/// triangle that it is given, is given half as many. An unlit vertex has a normal of zero.
class TriangleStream {
public:
    TriangleStream();

    /// Adds the triangles whose front is seen from `eye`.
    void AddVisible(const DrawItem& item, std::span<const Mat4> matrices, Vec3 eye);
    /// Adds, without their looks, the triangles that face away from the sun: a surface in the sun then
    /// never shades itself, and floors cost nothing.
    void AddCaster(const DrawItem& item, std::span<const Mat4> matrices, Vec3 towardsSun);
    /// Adds a square for each particle, turned to the eye.
    void AddParticles(const ParticleEffect& effect, Quat eyeRotation);

    int Triangles() const { return static_cast<int>(indexCount / 3); }

    /// Draws what was added, in one call, and starts afresh.
    void Draw();
    /// Makes a call, on an empty stream, with one triangle that has no area.
    void DrawNothing();

private:
    void MakeRoom(std::size_t moreVertices, std::size_t moreIndices);
    /// Completes a mesh whose vertices were written after the last. `eye` is a point (w = 1) or a direction.
    void KeepFacing(const DrawItem& item, const Mat4& placement, Vec4 eye);

    gl::VertexArray array;
    // These only grow, so that a frame neither allocates nor initialises.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
};

}  // namespace engine
