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
/// triangle that it is given, is given only those that will cover a sample of the picture, with
/// only their own vertices. An unlit vertex has a normal of zero.
///
/// Triangles are written in stretches that are each drawn in one call, into one half of the stream's
/// memory, then the other. One thread may thus write the next stretches while another draws those
/// that are done, until it needs a half whose stretches are not all drawn.
class TriangleStream {
public:
    /// Triangles that are drawn in one call. Their indices count from the first of their vertices.
    struct Stretch {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        int Triangles() const { return static_cast<int>(indexCount / 3); }
    };

    TriangleStream();

    /// Starts again in the first half, with halves of at least so many vertices and indices. Nothing
    /// may be drawn from the stream meanwhile.
    void Rewind(std::size_t vertices, std::size_t indices);
    /// Whether so many more vertices and indices fit in this half.
    bool HasRoom(std::size_t moreVertices, std::size_t moreIndices) const;
    /// Whether so many fit in a half at all.
    bool HalfHolds(std::size_t vertices, std::size_t indices) const;
    /// Goes on at the start of the other half.
    void Turn();
    int Half() const { return half; }
    /// Sets where the following triangles land: a picture of `size` pixels, through `viewProjection`.
    /// Where `centresOnly`, a pixel is sampled only at its centre.
    void Aim(const Mat4& viewProjection, Vec2 size, bool centresOnly);

    /// Adds the triangles whose front is seen from `eye`.
    void AddVisible(const DrawItem& item, std::span<const Mat4> matrices, Vec3 eye);
    /// Adds, without their looks, the triangles that face away from the sun: a surface in the sun then
    /// never shades itself, and floors cost nothing.
    void AddCaster(const DrawItem& item, std::span<const Mat4> matrices, Vec3 towardsSun);
    /// Adds a square for each particle, turned to the eye.
    void AddParticles(const ParticleEffect& effect, Quat eyeRotation);

    /// What was added since the stretch before.
    Stretch Open() const;
    /// Ends the open stretch, and returns it.
    Stretch Close();

    /// Draws a stretch in one call.
    void Draw(const Stretch& stretch);
    /// Makes a call with one triangle that has no area.
    void DrawNothing();

private:
    /// Adds the triangles of a mesh whose vertices are in `placed` that face `eye`, a point (w = 1) or a
    /// direction, and show in the picture, and the vertices that they use.
    void Keep(const DrawItem& item, const Mat4& placement, Vec4 eye);
    /// Whether a triangle whose corners land there, in pixels, depth and w, may cover a sample.
    bool Shows(const Vec4& a, const Vec4& b, const Vec4& c) const;
    /// Whether so many more fit, and if not, says so.
    bool Fits(std::size_t moreVertices, std::size_t moreIndices) const;

    gl::VertexArray array;
    Mat4 viewProjection{1};
    Vec2 size{1};
    float slack = 0;  ///< Pixels that a triangle's box is widened by before it looks for a sample.
    // These only grow, so that a frame neither allocates nor initialises.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Vertex> placed;        ///< The vertices of a mesh, placed in the world.
    std::vector<Vec4> landings;        ///< Where they land in the picture.
    std::vector<std::uint32_t> moves;  ///< Where each of them went in the stream, if it is used.
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    Stretch closed;  ///< Where the open stretch begins.
    std::size_t halfVertices = 0;
    std::size_t halfIndices = 0;
    int half = 0;
};

}  // namespace engine
