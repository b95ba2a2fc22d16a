#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class World;
}  // namespace engine

namespace test {

/// The names of the object and of those above it, but for the scene's root, from the top: "home/Walls".
std::string PathOf(const engine::SceneObject& object);

/// Turns the follow camera by so many units of its axes, once, as a drag would.
class LookTurner final : public engine::Component {
public:
    engine::Vec2 turn{0};

private:
    void OnUpdate(float) override {
        if (turn == engine::Vec2{0}) return;
        engine::Input& input = GetWorld().Use<engine::Input>();
        input.FeedAxis("Mouse X", turn.x);
        input.FeedAxis("Mouse Y", turn.y);
        turn = engine::Vec2{0};
    }
};

/// Where a segment meets a triangle: at `share` of its length, and whether on the triangle's front.
struct Crossing {
    float share;
    bool front;
};

/// The triangles of one geometry in their own space, in boxes within boxes, so that a segment meets few.
class TriangleTree {
public:
    explicit TriangleTree(const engine::Geometry& geometry);

    /// The nearest crossing of the segment from `from` to `to`, either side counting.
    std::optional<Crossing> Nearest(engine::Vec3 from, engine::Vec3 to) const;

private:
    struct Node {
        engine::Bounds bounds;
        int first = 0;  ///< Its first triangle, when it is a leaf; else its right child.
        int count = 0;  ///< Triangles of a leaf; 0 for a branch.
    };

    int Build(int first, int count);

    std::vector<engine::Vec3> corners;  ///< Three for each triangle, in the order of `nodes`' leaves.
    std::vector<Node> nodes;
};

/// What the renderer would draw at this moment, as triangles in the world: every enabled mesh renderer
/// but those at or below `ignored`, rigid ones through their placement, skinned ones at their pose.
class DrawnWorld {
public:
    /// Takes the renderers' places at this moment.
    void Gather(engine::World& world, const engine::SceneObject& ignored);
    /// Takes the places of the renderers at or below `root` alone.
    void GatherOnly(engine::World& world, const engine::SceneObject& root);

    /// The nearest surface that the segment meets, if any, with what it belongs to. Where `opaqueOnly`,
    /// blended surfaces are left out and only faces that the segment's start sees count; the faces
    /// of a double-sided surface are both seen.
    struct Hit {
        Crossing crossing;
        const engine::MeshRenderer* renderer;
    };
    std::optional<Hit> Nearest(engine::Vec3 from, engine::Vec3 to, bool opaqueOnly);

private:
    struct Placed {
        const engine::MeshRenderer* renderer;
        engine::Mat4 toLocal;
        bool mirrored;
        bool skinned;
        engine::Bounds reach;  ///< In the world.
        std::vector<engine::Mat4> matrices;
        std::vector<engine::Vec3> skinnedCorners;  ///< Posed on first need, three for each triangle.
    };

    void Gather(engine::World& world, const engine::SceneObject& root, bool below);
    std::optional<Crossing> NearestOn(Placed& placed, engine::Vec3 from, engine::Vec3 to, bool opaqueOnly);
    const TriangleTree& TreeOf(const engine::Geometry& geometry);

    std::vector<Placed> placed;
    std::map<const engine::Geometry*, std::unique_ptr<TriangleTree>> trees;
};

}  // namespace test
