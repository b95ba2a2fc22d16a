#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/passes/PieceCache.h"
#include "engine/render/passes/View.h"

namespace engine {

class MeshRenderer;
class SceneObject;
class ShadowMap;
class World;

/// Which shader draws a surface, in the order of drawing.
enum class Shading { Shadowed, Plain, Textured, Water, Blended };

/// A piece of a mesh as it is to be drawn in this frame.
struct DrawItem {
    const MeshRenderer* renderer;
    const Geometry* geometry;
    const Material* material;
    std::size_t firstMatrix;  ///< Its placement, followed by the matrices of its bones.
    std::size_t boneCount;
    Color tint;
    Vec4 baseMapTransform;
    Shading shading;
    float distance;  ///< Metres from the eye.
    Extent extent;   ///< Where it is in the world.
    /// How far it has faded where it hides the subject or meets the near plane: 0 not at all, 1 wholly.
    float fade;
    /// Metres from the eye within which it is see-through as far as it has faded.
    float nearReach;
};

/// Finds what a view shows and what shades it, each in the detail that it deserves.
class DrawList {
public:
    std::vector<DrawItem> casters;
    std::vector<DrawItem> solid;    ///< By shading and base map, then from front to back.
    std::vector<DrawItem> blended;  ///< From back to front.

    /// Fades what stands in the way of `subject`, the view's, which itself never fades.
    void Gather(World& world, const View& view, const ShadowMap& shadows, const SceneObject* subject);

    /// Metres past the near plane within which what fades is see-through, the nearer the more, so that a
    /// bough, a bush, a sign or a portal by the camera does not fill the screen. What would take much of
    /// the view fades farther out.
    static constexpr float kNearFade = 4;
    /// The same for a view that follows no subject.
    static constexpr float kNearFadeWithoutSubject = 2.4f;

    /// Metres from the eye in front of which something hides the subject of `view`; 0 if it has none in
    /// front of the eye.
    static float SubjectDepth(const View& view);

    std::span<const Mat4> MatricesOf(const DrawItem& item) const {
        return std::span{matrices}.subspan(item.firstMatrix, 1 + item.boneCount);
    }

private:
    struct Sight;

    void Consider(const MeshRenderer& renderer, const Sight& sight);
    /// Lets go of the casters whose shadows can fall on nothing that the camera sees.
    void KeepCastersInSight(const Sight& sight);

    /// Moves the fade of a piece of a renderer towards whether it is in the way, and says how far out it
    /// fades, the farther the more of the view that `shape` would take.
    void Fade(const MeshRenderer& renderer, const Piece& piece, DrawItem& item, const Extent& shape,
              const Sight& sight);

    struct Fading {
        float fade = 0;
        std::uint64_t frame = 0;  ///< The last in which it was drawn.
    };
    struct PieceOf {
        const MeshRenderer* renderer;
        const Piece* piece;
        bool operator==(const PieceOf&) const = default;
    };
    struct HashPiece {
        std::size_t operator()(const PieceOf& key) const {
            return std::hash<const void*>{}(key.renderer) * 31 + std::hash<const void*>{}(key.piece);
        }
    };

    PieceCache pieces;
    std::vector<Mat4> matrices;
    std::unordered_map<PieceOf, Fading, HashPiece> fading;  ///< Those that are not whole.
    std::uint64_t frame = 0;
    double lastNow = 0;
};

}  // namespace engine
