/*
 * Builds small binary glTF files in memory, loads them from a temporary folder, and checks the
 * nodes, meshes, colours and errors that come out. Glb packs JSON text and 48 bytes of geometry
 * into one file, Edited does so after one change to the JSON, and the fixture's Load writes the
 * bytes to disk and reads them back. The last two tests turn to the game's real assets, for bones
 * and clips and to load each model once.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::Near;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One glowing triangle that faces +z, under a node that is moved along +x and turned about +y.
const std::string kTriangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Top","translation":[2,0,0],"rotation":[0,0.7071068,0,0.7071068],"children":[2,1]},
         {"name":"Face","mesh":0},{"name":"Marker","translation":[0,0,1]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":0},"indices":1,"material":0}]}],
"materials":[{"name":"glow"}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5125,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

// The first four bytes of the value, which on a little-endian machine form the 32-bit word that
// the format asks for.
std::string Word(std::size_t value) {
    return {reinterpret_cast<const char*>(&value), 4};
}

// Lays out a header and two chunks, each with its length and kind before its data. The data is
// nine floats, 36 bytes, then three indices, 12 bytes, which is why kTriangle puts the indices at
// offset 36 of 48.
std::string Glb(std::string json) {
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 0.5f, 0};
    const std::string data =
        std::string{reinterpret_cast<const char*>(corners), sizeof corners} + Word(0) + Word(1) + Word(2);
    // Chunks must be multiples of four bytes long, and JSON is padded with spaces: 13 bytes become
    // 16.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(data.size()) + "BIN" + '\0' + data;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

// Changes the first match alone, and before packing, so the lengths in the file stay right. The
// text to replace must occur in kTriangle, or replace throws.
std::string Edited(std::string_view from, std::string_view to) {
    return Glb(std::string{kTriangle}.replace(kTriangle.find(from), from.size(), to));
}

class ModelTest : public test::WorldTest {
protected:
    Model Load(const std::string& bytes) {
        folder.Write("thing.glb", bytes);
        return Model::Load(assets, "thing.glb");
    }

    test::TempFolder folder;
    Assets assets{folder.Path()};
    SceneObject& root = NewObject();
};

TEST_F(ModelTest, IsMirroredIntoLeftHandedSpaceWithDisplayColours) {
    Load(Glb(kTriangle)).Instantiate(root);
    EXPECT_EQ(root.Child(0)->Child(0)->name, "Marker");
    // Top turns the marker's (0, 0, 1) into (1, 0, 0) and moves it to (3, 0, 0); mirroring gives
    // -3.
    EXPECT_TRUE(Near(root.Find("Marker")->Position(), {-3, 0, 0}));

    const Mesh::Part& part = root.Find("Face")->Get<MeshRenderer>()->mesh->Parts().at(0);
    const auto corner = [&](int i) { return part.geometry.vertices[part.geometry.indices[i]].position; };
    EXPECT_TRUE(Near(part.geometry.vertices[1].position, {-1, 0, 0}));
    // Mirroring alone would turn the triangle's face to -z, so the order of its corners must be
    // reversed too.
    EXPECT_TRUE(Near(Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), kForward));
    // Colours are read from the same numbers as positions, so this corner is 0.5 green in linear
    // light, which is 188 of 255 in sRGB.
    EXPECT_EQ(part.geometry.vertices[2].color, glm::u8vec4(0, 188, 0, 255));
    EXPECT_FALSE(part.material.lit);
}

TEST_F(ModelTest, FilterLeavesOutWholeBranches) {
    const Model model = Load(Glb(kTriangle));
    model.Instantiate(root, [](const Model::Node& node) { return node.name != "Top"; });
    EXPECT_EQ(root.ChildCount(), 0);
    model.Instantiate(root, [](const Model::Node& node) { return !node.mesh; });
    EXPECT_TRUE(root.Find("Marker"));
    EXPECT_FALSE(root.Find("Face"));
}

TEST_F(ModelTest, DamageIsAnErrorThatNamesTheFile) {
    // Nine corners of 12 bytes need 108 of the 48 there are; with two corners, index 2 points at
    // none; and [2,0] makes Top its own child.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a readable"},
        {Glb(kTriangle).substr(0, 200), "not a readable"},
        {Edited(R"("count":3)", R"("count":9)"), "beyond its buffer"},
        {Edited(R"("count":3)", R"("count":2)"), "missing vertex"},
        {Edited(R"("mesh":0)", R"("mesh":5)"), "does not hold"},
        {Edited("[2,1]", "[2,0]"), "tree"},
    };
    for (const auto& damage : cases) {
        EXPECT_THAT([&] { Load(damage.first); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("thing.glb"), HasSubstr(damage.second))));
    }
    EXPECT_THAT([&] { Load(Glb(kTriangle)).Clip("Dance"); }, ThrowsMessage<AssetError>(HasSubstr("Dance")));
}

TEST_F(ModelTest, SkinAndClipsAgreeWithTheBones) {
    const Model& model = test::GameAssets().Get<Model>("models/characters.glb");
    model.Instantiate(root);
    root.SetPosition({5, 0, 0});

    std::vector<Mat4> skin;
    root.GetInChildren<SkinnedMeshRenderer>()->AppendSkin(skin);
    ASSERT_FALSE(skin.empty());
    // At rest, each bone's matrix amounts to the root's move of 5 along x.
    for (const Mat4& bone : skin) EXPECT_TRUE(Near(bone * Vec4{1, 2, 3, 1}, {6, 2, 3}));

    const AnimationClip& idle = model.Clip("Idle");
    EXPECT_GT(idle.duration, 0.5f);
    for (const AnimationClip::Track& track : idle.tracks) {
        if (track.position.values.empty()) continue;
        EXPECT_TRUE(Near(track.position.values[0], root.Find(track.bone)->LocalPosition(), 0.1f))
            << track.bone;
    }
}

TEST_F(ModelTest, EveryModelOfTheGameLoads) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator{test::GameAssets().PathOf("models")}) {
        if (entry.path().extension() != ".glb") continue;
        EXPECT_FALSE(Model::Load(test::GameAssets(), entry.path()).roots.empty()) << entry.path();
    }
}

}  // namespace
}  // namespace engine
