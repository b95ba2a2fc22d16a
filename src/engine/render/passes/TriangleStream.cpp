/*
 * Turns meshes and particles into world-space triangles in shared arrays, and draws them a stretch
 * at a time. Rewind must size the halves and Aim set the picture before meshes are added.
 * AddVisible and AddCaster place a mesh in scratch memory, and Keep then copies over the triangles
 * that face the right way and may cover a sample; particles are written directly. Close cuts off
 * what was added as a stretch for Draw, and Turn moves on to the other half.
 */
#include "engine/render/passes/TriangleStream.h"

#include <array>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"

namespace engine {
namespace {

/// Four floats that the compiler keeps in one register, as it does not with GLM's types.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

// A matrix held as its four columns, so that a point is transformed by three scaled additions and
// one plain one.
struct LaneMatrix {
    Lanes x, y, z, w;

    // Relies on Mat4 being sixteen floats in column order with no padding.
    explicit LaneMatrix(const Mat4& matrix) { std::memcpy(static_cast<void*>(this), &matrix, sizeof *this); }

    // Leaves out the translation, as a normal requires; Place adds it for positions.
    Lanes Turn(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    Lanes Place(const Vec3& v) const { return Turn(v) + w; }

    void MoveTowards(const LaneMatrix& other, float share) {
        x += (other.x - x) * share;
        y += (other.y - y) * share;
        z += (other.z - z) * share;
        w += (other.w - w) * share;
    }
};

template <class Target>
void Store(Target& target, Lanes lanes) {
    // Copies only as many bytes as the target has. A Vec3 takes three lanes, and the field after
    // it is left alone.
    std::memcpy(static_cast<void*>(&target), &lanes, sizeof target);
}

constexpr std::uint32_t kUnused = ~0u;

/// Calls `write(index, matrix)` for each vertex, with the matrix that takes it into the world.
template <class Write>
void ForEachVertex(const Geometry& geometry, std::span<const Mat4> matrices, Write write) {
    const std::size_t count = geometry.vertices.size();
    // The first matrix places an unskinned mesh and the rest are bones, so there must be at least
    // one matrix.
    const std::span<const Mat4> bones = matrices.subspan(1);
    if (bones.empty() || geometry.influences.empty()) {
        const LaneMatrix placement{matrices.front()};
        for (std::size_t i = 0; i < count; ++i) write(i, placement);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Influence& influence = geometry.influences[i];
        const auto bone = [&](int k) {
            // An index past the last bone falls back to the last, rather than reading beyond the
            // span.
            return LaneMatrix{bones[std::min<std::size_t>(influence.bones[k], bones.size() - 1)]};
        };
        LaneMatrix blend = bone(0);
        float total = influence.weights[0];
        // Keeps a running weighted mean, so weights need not add up to 1. Weights 0.5, 0.3, 0.2
        // move the blend by 0.3 / 0.8 = 0.375, then by 0.2 / 1, which leaves exactly those shares.
        // The loop stops at the first weight of zero, so used influences must come first.
        for (int k = 1; k < 4 && influence.weights[k] > 0; ++k) {
            total += influence.weights[k];
            blend.MoveTowards(bone(k), influence.weights[k] / total);
        }
        write(i, blend);
    }
}

glm::u8vec4 Tinted(glm::u8vec4 color, Color tint) {
    // Conversion to bytes cuts off the fraction, so the half makes it round: 255 * 0.5 gives 128.
    // Clamping comes first because a tint above 1 would overflow a byte.
    return glm::clamp(Vec4{color} * tint + 0.5f, 0.0f, 255.0f);
}

}  // namespace

TriangleStream::TriangleStream()
    : array(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                             {3, GL_FLOAT, offsetof(Vertex, normal)},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                             {2, GL_FLOAT, offsetof(Vertex, uv)}}) {}

void TriangleStream::Rewind(std::size_t leastVertices, std::size_t leastIndices) {
    halfVertices = std::max(halfVertices, leastVertices);
    halfIndices = std::max(halfIndices, leastIndices);
    vertices.resize(2 * halfVertices);
    indices.resize(2 * halfIndices);
    // Turn flips this to 0, and sets the counts to the start of the first half.
    half = 1;
    Turn();
}

bool TriangleStream::HasRoom(std::size_t moreVertices, std::size_t moreIndices) const {
    // Counts are positions in the whole array, so the limit is the end of the current half: one
    // half's size in the first, two in the second.
    const std::size_t end = half + 1;
    return vertexCount + moreVertices <= end * halfVertices && indexCount + moreIndices <= end * halfIndices;
}

bool TriangleStream::HalfHolds(std::size_t someVertices, std::size_t someIndices) const {
    return someVertices <= halfVertices && someIndices <= halfIndices;
}

void TriangleStream::Turn() {
    half = 1 - half;
    vertexCount = half * halfVertices;
    indexCount = half * halfIndices;
    // The new stretch starts empty here. Anything still open in the other half is forgotten, so it
    // must be closed before turning.
    closed = {vertexCount, 0, indexCount, 0};
}

bool TriangleStream::Fits(std::size_t moreVertices, std::size_t moreIndices) const {
    if (HasRoom(moreVertices, moreIndices)) return true;
    log::Error("The stream has no room for {} more vertices; they are left out.", moreVertices);
    return false;
}

void TriangleStream::Aim(const Mat4& matrix, Vec2 pixels, bool centresOnly) {
    // Keep reads these for each mesh, so a new aim affects only what is added afterwards.
    viewProjection = matrix;
    size = pixels;
    // Beyond the rounding of the rasteriser; and where a pixel has several samples, as far as its edge.
    slack = centresOnly ? 1.0f / 64 : 0.5f + 1.0f / 64;
}

void TriangleStream::AddVisible(const DrawItem& item, std::span<const Mat4> matrices, Vec3 eye) {
    const Geometry& geometry = *item.geometry;
    // Asks for room for the whole mesh, before any triangle is dropped, so that Keep can write
    // without checking. A mesh that does not fit is left out entirely.
    if (!Fits(geometry.vertices.size(), geometry.indices.size())) return;
    const Vertex* source = geometry.vertices.data();
    placed.resize(std::max(placed.size(), geometry.vertices.size()));
    // The scratch array may be longer than this mesh, from a larger one before it, so later loops
    // go over this span alone.
    const std::span added{placed.data(), geometry.vertices.size()};

    const float lit = item.material->lit ? 1 : 0;
    ForEachVertex(geometry, matrices, [=](std::size_t i, const LaneMatrix& matrix) {
        Store(added[i].position, matrix.Place(source[i].position));
        // An unlit material scales the normal to zero, the mark by which the surface shader skips
        // lighting.
        Store(added[i].normal, matrix.Turn(source[i].normal) * lit);
        added[i].color = source[i].color;
    });
    if (item.tint != kWhite) {
        for (Vertex& vertex : added) vertex.color = Tinted(vertex.color, item.tint);
    }
    // An opaque surface has no use for its alpha but to say how far it has faded.
    if (item.fade > 0) {
        // Comes after the tint, so that the tint's alpha cannot change the fade.
        const auto fade = static_cast<std::uint8_t>(std::lround(item.fade * 255));
        for (Vertex& vertex : added) vertex.color.a = fade;
    }
    if (item.material->baseMap) {
        const Vec2 tiling{item.baseMapTransform};
        // Whole turns make no difference to a repeating texture, and dropping them (3.25 becomes
        // 0.25) keeps precision as an offset grows.
        const Vec2 offset = glm::fract(Vec2{item.baseMapTransform.z, item.baseMapTransform.w});
        for (std::size_t i = 0; i < added.size(); ++i) added[i].uv = source[i].uv * tiling + offset;
    }
    Keep(item, matrices.front(), {eye, 1});
}

void TriangleStream::AddCaster(const DrawItem& item, std::span<const Mat4> matrices, Vec3 towardsSun) {
    const Geometry& geometry = *item.geometry;
    if (!Fits(geometry.vertices.size(), geometry.indices.size())) return;
    const Vertex* source = geometry.vertices.data();
    placed.resize(std::max(placed.size(), geometry.vertices.size()));
    Vertex* added = placed.data();
    ForEachVertex(geometry, matrices, [=](std::size_t i, const LaneMatrix& matrix) {
        // Only positions are refreshed. The other fields of the scratch vertices may hold values
        // from an earlier mesh, so a caster's stretch must not be shaded with them.
        Store(added[i].position, matrix.Place(source[i].position));
    });
    // With w = 0 this is a direction, the same for each triangle; the minus sign picks those
    // turned from the sun.
    Keep(item, matrices.front(), {-towardsSun, 0});
}

void TriangleStream::AddParticles(const ParticleEffect& effect, Quat eyeRotation) {
    if (!Fits(effect.Particles().size() * 4, effect.Particles().size() * 6)) return;
    for (const ParticleEffect::Particle& particle : effect.Particles()) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * effect.sizeOverLife.Evaluate(life);
        const Quat facing = eyeRotation * AroundAxis(kForward, particle.angle);
        const Color fade =
            Lerp(kWhite, effect.endTint, life) * Color{kOne, effect.alphaOverLife.Evaluate(life)};
        const glm::u8vec4 color = Tinted(glm::u8vec4{255}, particle.color * fade);

        // Indices count from the start of the open stretch, since Draw uploads its vertices alone.
        const auto first = static_cast<std::uint32_t>(vertexCount - closed.firstVertex);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices[indexCount++] = first + corner;
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            // The uv (0, 0) becomes (-0.5, 0.5), the upper left corner, as v runs downwards. The
            // normal of zero leaves particles unlit.
            const Vec3 offset = facing * Vec3{uv.x - 0.5f, 0.5f - uv.y, 0} * size;
            vertices[vertexCount++] = {particle.position + offset, kZero, color, uv};
        }
    }
}

void TriangleStream::Keep(const DrawItem& item, const Mat4& placement, Vec4 eye) {
    // A mirrored placement reverses the winding and so the computed normals. Negating all four
    // parts flips the sign of the facing test for points and directions alike.
    if (glm::determinant(glm::mat3{placement}) < 0) eye = -eye;
    const bool keepAll = item.material->doubleSided;
    const std::size_t count = item.geometry->vertices.size();
    landings.resize(std::max(landings.size(), count));
    moves.resize(std::max(moves.size(), count));
    const LaneMatrix toPicture{viewProjection};
    for (std::size_t i = 0; i < count; ++i) {
        Store(landings[i], toPicture.Place(placed[i].position));
        const float w = landings[i].w;
        // Becomes pixels in x and y and depth from -1 to 1 in z. A corner at or behind the eye
        // stays undivided, and Shows looks at its w first.
        if (w > 0) landings[i] = {(Vec2{landings[i]} / w * 0.5f + 0.5f) * size, landings[i].z / w, w};
        moves[i] = kUnused;
    }

    const auto base = static_cast<std::uint32_t>(vertexCount - closed.firstVertex);
    std::uint32_t used = 0;
    std::uint32_t* next = indices.data() + indexCount;
    const std::span source{item.geometry->indices};
    for (std::size_t i = 0; i < source.size(); i += 3) {
        const std::uint32_t* corners = &source[i];
        const Vec3 a = placed[corners[0]].position;
        const Vec3 normal = glm::cross(placed[corners[1]].position - a, placed[corners[2]].position - a);
        // For a point this is the vector from the corner to the eye; for a direction, w = 0 drops
        // the corner. Triangles seen edge-on or without area go too, unless the material is
        // double-sided.
        if (!keepAll && glm::dot(normal, Vec3{eye} - a * eye.w) <= 0) continue;
        if (!Shows(landings[corners[0]], landings[corners[1]], landings[corners[2]])) continue;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t& move = moves[corners[k]];
            // A vertex is copied when a kept triangle first uses it, and shared after that.
            // Triangles 5, 6, 7 and 7, 6, 8 become 0, 1, 2 and 2, 1, 3, with four vertices copied.
            if (move == kUnused) {
                move = used++;
                vertices[vertexCount + move] = placed[corners[k]];
            }
            *next++ = base + move;
        }
    }
    indexCount = next - indices.data();
    vertexCount += used;
}

bool TriangleStream::Shows(const Vec4& a, const Vec4& b, const Vec4& c) const {
    // One that crosses the plane of the eye is left to GL to cut.
    if (a.w <= 0 || b.w <= 0 || c.w <= 0) return true;
    const Vec3 least = glm::min(Vec3{a}, glm::min(Vec3{b}, Vec3{c}));
    const Vec3 most = glm::max(Vec3{a}, glm::max(Vec3{b}, Vec3{c}));
    if (least.z > 1 || most.z < -1) return false;
    // The centres of pixels lie half a pixel past whole numbers.
    const Vec2 first = glm::max(glm::ceil(Vec2{least} - 0.5f - slack), 0.0f);
    const Vec2 last = glm::min(glm::floor(Vec2{most} - 0.5f + slack), size - 1.0f);
    // Tests the bounding box, so a thin slanted triangle may pass without covering anything. A box
    // from 10.6 to 11.4 has no centre in it: with a slack of 1/64, first is 11 and last is 10.
    // With the wider slack they are 10 and 11, and it stays.
    return first.x <= last.x && first.y <= last.y;
}

TriangleStream::Stretch TriangleStream::Open() const {
    return {closed.firstVertex, vertexCount - closed.firstVertex, closed.firstIndex,
            indexCount - closed.firstIndex};
}

TriangleStream::Stretch TriangleStream::Close() {
    const Stretch open = Open();
    // The next stretch begins where this one ended, with its own indices starting from zero again.
    closed = {vertexCount, 0, indexCount, 0};
    return open;
}

void TriangleStream::Draw(const Stretch& stretch) {
    if (stretch.indexCount == 0) return;
    // Uploads just this stretch, which puts its first vertex at index 0, where its indices expect
    // it.
    array.SetVertices(std::span{vertices}.subspan(stretch.firstVertex, stretch.vertexCount), GL_STREAM_DRAW);
    array.SetIndices(std::span{indices}.subspan(stretch.firstIndex, stretch.indexCount), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(stretch.indexCount), GL_UNSIGNED_INT, nullptr);
}

void TriangleStream::DrawNothing() {
    static const Vertex kNowhere{};
    // Three zeros name the same vertex, so the triangle covers no pixel.
    static constexpr std::array<std::uint32_t, 3> kCorners{};
    array.SetVertices(std::span{&kNowhere, 1}, GL_STREAM_DRAW);
    array.SetIndices(kCorners, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
