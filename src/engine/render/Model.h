#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Mesh.h"

namespace engine {

class Assets;
class SceneObject;

/// A binary glTF file, mirrored into the engine's left-handed space: `assets.Get<Model>(name)`.
///
/// Materials are known by name: "glow" is unlit, "glass" is blended, "water" ripples, and any other
/// is lit and opaque. Colour comes from the vertices.
struct Model {
    struct Skin {
        std::vector<int> bones;  ///< Positions in `nodes`.
        std::vector<Mat4> inverseBindPoses;
    };

    struct Node {
        std::string name;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        std::vector<int> children;         ///< Positions in `nodes`.
        std::shared_ptr<const Mesh> mesh;  ///< None for a bone or a marker.
        Skin skin;                         ///< Empty unless the mesh is skinned.
    };

    /// Says whether a node is wanted. One that is not is left out with all below it.
    using NodeFilter = std::function<bool(const Node&)>;

    std::string file;
    std::vector<Node> nodes;
    std::vector<int> roots;  ///< Positions in `nodes`.
    std::vector<AnimationClip> clips;

    /// Throws AssetError.
    static Model Load(Assets& assets, const std::string& name);

    /// Both throw AssetError when the file has none of that name.
    const AnimationClip& Clip(std::string_view name) const;
    const Node& NodeNamed(std::string_view name) const;

    /// Builds an object for each node below `parent`, with the file's names and order, and a
    /// MeshRenderer or SkinnedMeshRenderer where there is a mesh.
    void Instantiate(SceneObject& parent, const NodeFilter& wanted = {}) const;
};

}  // namespace engine
