/*
 * Turns the bytes of a binary glTF file into a Model. Load has tinygltf parse them and hands the
 * result to a Converter, which converts the meshes, then the nodes with their skins, then the
 * clips, and last checks that the nodes form a tree. Numbers held in buffers pass through Read,
 * which checks the accessor's range and widens each element to a Vec4, and the other methods
 * mirror them along x where needed. A failed check throws AssetError, so no half-built Model gets
 * out.
 */
#include <fmt/core.h>
#include <tiny_gltf.h>

#include <array>
#include <cstring>

#include "engine/core/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

constexpr const char* kWaterImage = "images/water.png";

Vec3 MirroredVector(Vec4 v) {
    return {-v.x, v.y, v.z};
}

// Mirroring along x keeps the x part of a rotation and reverses the y and z parts: a quarter turn
// about +y becomes one about -y, while a turn about x stays as it is. Quat takes w first, whereas
// glTF stores it last.
Quat MirroredRotation(Vec4 xyzw) {
    return glm::normalize(Quat{xyzw.w, xyzw.x, -xyzw.y, -xyzw.z});
}

Mat4 MirroredMatrix(const Mat4& matrix) {
    const Mat4 mirror = ComposeMatrix(kZero, kNoRotation, {-1, 1, 1});
    // The mirror is its own inverse. The right one takes a mirrored point back to the file's
    // space, the matrix acts there, and the left one mirrors the result again.
    return mirror * matrix * mirror;
}

// Encodes linear colour as sRGB bytes, leaving alpha linear. Adding a half makes the cut to a byte
// round to the nearest: a linear 0.5 encodes to about 0.735 and is stored as 188. Negative input
// takes the straight branch, so pow never sees it.
glm::u8vec4 DisplayColor(Vec4 linear) {
    const auto encode = [](float v) {
        return v < 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
    };
    const Vec4 display{encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
    return glm::clamp(display, 0.0f, 1.0f) * 255.0f + 0.5f;
}

// Numbers that are missing keep the fallback's value, so an empty list returns the fallback whole.
// Any past the fourth are ignored.
Vec4 Padded(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool asFraction) {
    Stored value;
    // Copied rather than cast, because the bytes need not be aligned for the type.
    std::memcpy(&value, bytes, sizeof value);
    // As a fraction, the largest value of the type becomes 1: a byte of 255 reads as 1, and one of
    // 51 as 0.2.
    return static_cast<float>(value) /
           (asFraction ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1);
}

// Sorts positions rather than values, so that bones and weights move together. Bones 4, 7, 2, 0
// with weights 0.1, 0.6, 0.3, 0 become 7, 2, 4, 0 with 0.6, 0.3, 0.1, 0. Dividing by the total
// makes the weights add up to 1. When the total is not above 0 the loop is skipped, and the
// default remains: bone 0 with full weight.
Influence HeaviestFirst(Vec4 bones, Vec4 weights) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater{}, [&](int i) { return weights[i]; });
    const float total = glm::dot(weights, Vec4{1});
    Influence influence;
    for (int i = 0; i < 4 && total > 0; ++i) {
        influence.bones[i] = static_cast<std::uint8_t>(Clamp01(bones[order[i]] / 255) * 255 + 0.5f);
        influence.weights[i] = weights[order[i]] / total;
    }
    return influence;
}

/// Converts a parsed file, trusting none of its indices and lengths.
class Converter {
public:
    Converter(Assets& assets, const tinygltf::Model& source, std::string file)
        : assets(assets), source(source), file(std::move(file)) {}

    Model Convert() {
        Model model{.file = file};
        // Meshes come first because ToNode looks them up by index. Meshes and nodes both keep the
        // file's order, so the indices in the file serve unchanged as positions in the Model.
        for (const auto& mesh : source.meshes) meshes.push_back(ToMesh(mesh));
        for (const auto& node : source.nodes) model.nodes.push_back(ToNode(node));
        for (const auto& animation : source.animations) model.clips.push_back(ToClip(animation));
        // A file that names no default scene has -1 here and gets its first scene.
        model.roots = At(source.scenes, std::max(source.defaultScene, 0)).nodes;

        std::vector<bool> reached(model.nodes.size());
        // Instantiate follows children without a check of its own. A cycle would keep it
        // descending forever, and a node with two parents would be built twice. Nodes that no root
        // leads to are visited neither here nor there.
        RequireTree(model.roots, reached);
        return model;
    }

private:
    void Require(bool condition, const char* problem) const {
        if (!condition) throw AssetError(file, problem);
    }

    template <class T>
    const T& At(const std::vector<T>& list, int index) const {
        Require(index >= 0 && index < std::ssize(list), "it refers to something that it does not hold");
        return list[index];
    }

    void RequireTree(const std::vector<int>& siblings, std::vector<bool>& reached) const {
        for (const int index : siblings) {
            const tinygltf::Node& node = At(source.nodes, index);
            Require(!reached[index], "its nodes do not form a tree");
            // Marked before descending, so that a cycle is caught when it comes back to this node.
            reached[index] = true;
            RequireTree(node.children, reached);
        }
    }

    /// Each element of an accessor, filled up from 0, 0, 0, 1. A matrix comes as its four columns.
    std::vector<Vec4> Read(int index) const {
        const tinygltf::Accessor& accessor = At(source.accessors, index);
        const tinygltf::BufferView& view = At(source.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = At(source.buffers, view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The count is tested before it is used: above 0, so that count - 1 cannot wrap around,
        // and no larger than the buffer, which keeps the product small. The last element needs
        // only its own bytes, not a full stride. Three float positions with a stride of 12 need 2
        // * 12 + 4 * 3 = 36 bytes from the start.
        Require(stride > 0 && accessor.count > 0 && accessor.count <= data.size() && start <= data.size() &&
                    start + (accessor.count - 1) * stride + size * components <= data.size(),
                "an accessor reaches beyond its buffer");

        const auto read = NumberReader(accessor.componentType);
        // Rounds up to whole Vec4s: one for a scalar or a vector, four for a 4 by 4 matrix.
        // Component 6 of such a matrix goes to column 1, slot 2.
        const std::size_t columns = (components + 3) / 4;
        std::vector<Vec4> values(accessor.count * columns, Vec4{0, 0, 0, 1});
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int c = 0; c < components; ++c) {
                const float value = read(&data[start + i * stride + c * size], accessor.normalized);
                Require(std::isfinite(value), "it holds a number that is not finite");
                values[i * columns + c / 4][c % 4] = value;
            }
        }
        return values;
    }

    // Picks the reader once for an accessor, so that the loop in Read does not choose again for
    // each number. Signed whole numbers are among the kinds refused.
    auto NumberReader(int componentType) const -> float (*)(const unsigned char*, bool) {
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
            default: throw AssetError(file, "it uses a kind of number that is not supported");
        }
    }

    Geometry ToGeometry(const tinygltf::Primitive& primitive) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                "a mesh is not made of triangles");
        const std::vector<Vec4> positions = Read(primitive.attributes.at("POSITION"));
        // Gives one value for each position, either from the file or the fallback repeated, so the
        // loops below can share an index.
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            auto values = found != primitive.attributes.end() ? Read(found->second)
                                                              : std::vector(positions.size(), fallback);
            Require(values.size() == positions.size(), "the attributes of a mesh differ in length");
            return values;
        };

        Geometry geometry;
        const auto normals = attribute("NORMAL", {kUp, 0});
        const auto colors = attribute("COLOR_0", kWhite);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            geometry.vertices.push_back(
                {MirroredVector(positions[i]), MirroredVector(normals[i]), DisplayColor(colors[i])});
        }
        // Without weights in the file, HeaviestFirst receives zeros and binds each vertex to bone
        // 0.
        if (primitive.attributes.contains("JOINTS_0")) {
            std::ranges::transform(attribute("JOINTS_0", {}), attribute("WEIGHTS_0", {}),
                                   std::back_inserter(geometry.influences), HeaviestFirst);
        }

        // A primitive without indices has -1 here, which At inside Read refuses.
        for (const Vec4 index : Read(primitive.indices)) {
            // Tested while still a float, since converting a negative one to an unsigned type is
            // undefined.
            Require(index.x >= 0 && index.x < static_cast<float>(positions.size()),
                    "a triangle names a missing vertex");
            geometry.indices.push_back(static_cast<std::uint32_t>(index.x));
        }
        // The loop below steps by whole triangles and would run past the end if one were cut
        // short.
        Require(geometry.indices.size() % 3 == 0, "a mesh ends within a triangle");
        // Mirroring has turned every triangle inside out.
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
        }
        return geometry;
    }

    Material ToMaterial(int index) const {
        // A primitive without a material has -1 and gets the default one.
        if (index < 0) return {};
        const std::string& name = At(source.materials, index).name;
        if (name == "glow") return {.lit = false};
        if (name == "glass") return {.surface = Surface::Blended};
        // The material holds only a pointer, so the bitmap must stay in place for as long as the
        // material is used.
        if (name == "water") return {.surface = Surface::Water, .baseMap = &assets.Get<Bitmap>(kWaterImage)};
        return {};
    }

    std::shared_ptr<const Mesh> ToMesh(const tinygltf::Mesh& mesh) const {
        std::vector<Mesh::Part> parts;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            parts.push_back({ToGeometry(primitive), ToMaterial(primitive.material)});
        }
        return std::make_shared<Mesh>(std::move(parts));
    }

    // The bone numbers of a vertex count within the skin, while the joints of a skin count within
    // the nodes, so the two are checked against different lists. Read never returns an empty list,
    // so a skin that passes has at least one bone, and Instantiate can tell a skinned node by
    // that.
    Model::Skin ToSkin(const tinygltf::Skin& skin, const Mesh& mesh) const {
        const std::vector<Vec4> columns = Read(skin.inverseBindMatrices);
        // Read gives four columns for each matrix, so a skin of 20 bones needs 80.
        Require(columns.size() == skin.joints.size() * 4, "a skin lacks the bind pose of a bone");
        Model::Skin result{.bones = skin.joints};
        for (std::size_t i = 0; i < columns.size(); i += 4) {
            // Called only for its check. Instantiate uses these numbers to index its objects
            // directly.
            At(source.nodes, skin.joints[i / 4]);
            result.inverseBindPoses.push_back(
                MirroredMatrix({columns[i], columns[i + 1], columns[i + 2], columns[i + 3]}));
        }
        for (const Mesh::Part& part : mesh.Parts()) {
            for (const Influence& influence : part.geometry.influences) {
                // The mesh was converted without knowing its skin, so its bones can be checked
                // only now. All four must exist, even those with a weight of 0.
                for (int i = 0; i < 4; ++i) At(skin.joints, influence.bones[i]);
            }
        }
        return result;
    }

    // Scale is not mirrored, because a scale along the axes is the same on both sides of the
    // mirror.
    Model::Node ToNode(const tinygltf::Node& node) const {
        Require(node.matrix.empty(), "a node is placed by a matrix, which is not supported");
        Model::Node result{.name = node.name,
                           .position = MirroredVector(Padded(node.translation, {})),
                           .rotation = MirroredRotation(Padded(node.rotation, {0, 0, 0, 1})),
                           .scale = Padded(node.scale, Vec4{1}),
                           .children = node.children};
        if (node.mesh >= 0) result.mesh = At(meshes, node.mesh);
        if (result.mesh && node.skin >= 0) result.skin = ToSkin(At(source.skins, node.skin), *result.mesh);
        return result;
    }

    /// Returns the time of the last key.
    template <class T, class ConvertValue>
    float ReadKeys(const tinygltf::AnimationSampler& sampler, Keyframes<T>& keys,
                   ConvertValue convert) const {
        // If two channels drive the same property of a bone, the later one replaces the earlier.
        keys = {};
        for (const Vec4 time : Read(sampler.input)) keys.times.push_back(time.x);
        for (const Vec4 value : Read(sampler.output)) keys.values.push_back(convert(value));
        // Equal neighbouring times pass. Cubic spline samplers store three values for each key and
        // so fail the count.
        Require(keys.times.size() == keys.values.size() && std::ranges::is_sorted(keys.times),
                "the keys of a clip are not one value for each rising time");
        // Read returned at least one time, so there is a last one.
        return keys.times.back();
    }

    // Gathers the channels, each of which drives one property of one node, into one track per bone
    // name. Separate channels for the position and rotation of a bone thus end up in the same
    // track. The clip lasts until the latest key of any channel it reads.
    AnimationClip ToClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::string& bone = At(source.nodes, channel.target_node).name;
            const auto found = std::ranges::find(clip.tracks, bone, &AnimationClip::Track::bone);
            // Good only within this pass of the loop, as adding a track may move the others.
            auto& track = found != clip.tracks.end() ? *found : clip.tracks.emplace_back(bone);
            const auto& sampler = At(animation.samplers, channel.sampler);

            // Stays 0 for other paths, such as morph weights, which add no keys and no length.
            float end = 0;
            if (channel.target_path == "translation") end = ReadKeys(sampler, track.position, MirroredVector);
            if (channel.target_path == "rotation") end = ReadKeys(sampler, track.rotation, MirroredRotation);
            if (channel.target_path == "scale") end = ReadKeys(sampler, track.scale, std::identity{});
            clip.duration = std::max(clip.duration, end);
        }
        return clip;
    }

    Assets& assets;
    // Borrowed, so the parsed file must outlive the converter. Load keeps it in a local until
    // Convert returns.
    const tinygltf::Model& source;
    std::string file;
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

}  // namespace

Model Model::Load(Assets& assets, const std::string& name) {
    const std::string bytes = assets.Read(name);
    tinygltf::Model source;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF{}.LoadBinaryFromMemory(&source, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the parser's error goes into the message. Without a line break,
        // find returns npos and the whole text is kept.
        throw AssetError(assets.PathOf(name), fmt::format("not a readable binary glTF file ({})",
                                                          error.substr(0, error.find('\n'))));
    }
    return Converter{assets, source, assets.PathOf(name)}.Convert();
}

}  // namespace engine
