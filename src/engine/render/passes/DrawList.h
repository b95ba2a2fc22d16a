#pragma once

#include <span>
#include <vector>

#include "engine/render/passes/PieceCache.h"
#include "engine/render/passes/View.h"

namespace engine {

class MeshRenderer;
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
};

/// Finds what a view shows and what shades it, each in the detail that it deserves.
class DrawList {
public:
    std::vector<DrawItem> casters;
    std::vector<DrawItem> solid;    ///< By shading and base map, then from front to back.
    std::vector<DrawItem> blended;  ///< From back to front.

    void Gather(World& world, const View& view, const ShadowMap& shadows);

    std::span<const Mat4> MatricesOf(const DrawItem& item) const {
        return std::span{matrices}.subspan(item.firstMatrix, 1 + item.boneCount);
    }

private:
    struct Sight;

    void Consider(const MeshRenderer& renderer, const Sight& sight);
    /// Lets go of the casters whose shadows can fall on nothing that the camera sees.
    void KeepCastersInSight(const Sight& sight);

    PieceCache pieces;
    std::vector<Mat4> matrices;
};

}  // namespace engine
