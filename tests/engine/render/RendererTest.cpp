/*
 * Draws small scenes into a hidden window and reads the pixels back, or counts the triangles and
 * draw calls of a frame. Tests place cards, models, effects or a sky before a camera on the
 * origin, then look through SeenAt or Cost, both of which step the world by a frame first.
 * ReadFrame by itself shows the last frame drawn, so a change to the scene needs a step before it
 * can be seen.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sky.h"
#include "support/HiddenWindow.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::Near;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Vec3 kAhead{0, 0, 10};

/// A camera on the origin that looks along +z into blackness.
class RendererTest : protected test::HiddenWindow, public test::WorldTest {
protected:
    // HiddenWindow is the first base, so the window is there before the world and its renderer are
    // made and until after they are gone.
    RendererTest() {
        renderer.SetViewport(kWidth, kHeight);
        camera.background = kBlack;
    }

    MeshRenderer& Card(Vec3 position, const Material& material) {
        return NewObject("Card", position).Add<MeshRenderer>(Mesh::Quad({2, 2}, material));
    }

    /// A blue card 10 m ahead, the camera's subject.
    void FollowBlueSubject() {
        // The object stands at y = -1 and its body one higher, so the blue card is centred on the
        // line of sight.
        SceneObject& subject = NewObject("Subject", {0, -1, 10});
        subject.AddChild("Body", kUp).Add<MeshRenderer>(Mesh::Quad({2, 2}, {.lit = false, .color = kBlue}));
        camera.subject = subject;
        camera.subjectHeight = 2;
        camera.subjectRadius = 0.5f;
    }

    SceneObject& Gizmit(Vec3 position) {
        SceneObject& object = NewObject("Gizmit", position);
        test::GameAssets().Get<Model>("models/gizmits/zestling.glb").Instantiate(object);
        return object;
    }

    /// Draws a frame and reads it where a point of the world shows.
    Vec3 SeenAt(Vec3 point) {
        Step();
        // Dividing by w gives -1 to 1 across the picture: 0.5 becomes three quarters of the width.
        // Height is turned over, as rows count from the top. The point must lie in view, or the
        // pixel falls outside the frame.
        const Vec4 clip = camera.ViewProjection(float{kWidth} / kHeight) * Vec4{point, 1};
        return renderer.ReadFrame().At(static_cast<int>((1 + clip.x / clip.w) * kWidth / 2),
                                       static_cast<int>((1 - clip.y / clip.w) * kHeight / 2));
    }

    Renderer::Stats Cost() {
        Step();
        return renderer.LastFrame();
    }

    const Bitmap redThenGreen{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
    Renderer& renderer = world.AddSystem<Renderer>(world);
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(RendererTest, RightIsRightUpIsUpAndOnlyFrontsShow) {
    MeshRenderer& card = Card({5, 3, 10}, {.lit = false});
    card.tint = kRed;
    Step();
    EXPECT_EQ(renderer.ReadFrame().At(kWidth * 3 / 4, kHeight / 4), kRed);

    // A negative scale reverses the winding of the triangles, which must not be taken for a back
    // side.
    card.Object().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(SeenAt({5, 3, 10}), Vec3(kRed)) << "a mirrored object keeps its front";
    card.Object().SetRotation(FromEuler({0, 180, 0}));
    EXPECT_EQ(SeenAt({5, 3, 10}), kZero);
}

TEST_F(RendererTest, TheEnabledCameraOfHighestPriorityDraws) {
    Camera& other = NewObject().Add<Camera>();
    other.background = kBlue;
    camera.background = kRed;
    camera.priority = 1;
    EXPECT_EQ(SeenAt(kAhead), Vec3(kRed));
    camera.SetEnabled(false);
    EXPECT_EQ(SeenAt(kAhead), Vec3(kBlue));
    other.SetEnabled(false);
    EXPECT_EQ(SeenAt(kAhead), kZero);
}

TEST_F(RendererTest, GlassBlendsFromBackToFrontAndHidesBehindSolids) {
    // Added nearest first, so drawing in order of creation would give the wrong mixture. From the
    // back, half red over blue is (0.5, 0, 0.5), and half green over that is (0.25, 0.5, 0.25).
    // The card at 12 is behind the solid one and adds nothing.
    Card({0, 0, 6}, {.surface = Surface::Blended, .lit = false, .color = {0, 1, 0, 0.5f}});
    Card({0, 0, 8}, {.surface = Surface::Blended, .lit = false, .color = {1, 0, 0, 0.5f}});
    Card({0, 0, 12}, {.surface = Surface::Blended, .lit = false});
    Card(kAhead, {.lit = false, .color = kBlue});
    EXPECT_TRUE(Near(SeenAt(kAhead), {0.25f, 0.5f, 0.25f}, 0.02f));
}

TEST_F(RendererTest, AnOpaqueMeshTintedTransparentShowsWhatIsBehindItAndAtNoneIsNotDrawn) {
    Card({0, 0, 12}, {.lit = false, .color = kBlue});
    MeshRenderer& front = Card(kAhead, {.lit = false, .color = kRed});
    front.tint.a = 0.5f;
    EXPECT_TRUE(Near(SeenAt(kAhead), {0.5f, 0, 0.5f}, 0.02f));
    front.tint.a = 0;
    EXPECT_TRUE(Near(SeenAt(kAhead), {0, 0, 1}, 0.02f));
    // A quad is two triangles, so the front card costs none.
    EXPECT_EQ(Cost().triangles, 2) << "the far card alone";
}

/// The share of the pixels around the middle of the picture that are of `color`.
float ShareOf(const Bitmap& frame, Vec3 color) {
    int matching = 0;
    for (int x = -8; x < 8; ++x) {
        for (int y = -8; y < 8; ++y) {
            matching +=
                Near(Vec3{frame.At(test::HiddenWindow::kWidth / 2 + x, test::HiddenWindow::kHeight / 2 + y)},
                     color, 0.05f)
                    ? 1
                    : 0;
        }
    }
    // The block is 16 by 16 pixels, so 64 matches give 0.25. A full block gives exactly 1, which
    // the tests compare without tolerance.
    return static_cast<float>(matching) / 256;
}

// What hides the camera's subject, or is cut by the near plane, turns see-through in a pattern of pixels
// left out, over a short time and back, and what it leaves out hides nothing behind: it wrote no depth.
TEST_F(RendererTest, WhatStandsBeforeTheSubjectFadesAwayAndBack) {
    FollowBlueSubject();
    MeshRenderer& wall = Card({0, 0, 6}, {.lit = false, .color = kRed});
    wall.Object().SetLocalScale({2.5f, 1, 1});

    Step();
    const float early = ShareOf(renderer.ReadFrame(), kBlue);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.5f) << "it fades over a moment";
    RunFor(0.5f);
    Bitmap frame = renderer.ReadFrame();
    EXPECT_EQ(ShareOf(frame, kBlue), 1) << "wholly see-through before the subject";
    EXPECT_EQ(Vec3{frame.At(kWidth / 2 - 100, kHeight / 2)}, Vec3(kRed)) << "whole away from it";

    wall.Object().SetPosition({0, 0, 14});
    RunFor(0.5f);
    EXPECT_EQ(ShareOf(renderer.ReadFrame(), kBlue), 1) << "behind the subject it hides nothing";
    wall.Object().SetPosition({0, 0, 6});
    wall.fades = false;
    RunFor(0.5f);
    EXPECT_EQ(ShareOf(renderer.ReadFrame(), kRed), 1) << "what cannot fade stays whole";

    // Across the near plane, what fades goes even where it hides no subject.
    camera.subject = {};
    wall.fades = true;
    // The camera no longer follows the blue card, but the card is still there and shows through
    // the wall.
    wall.Object().SetPosition({0, 0, camera.nearClip + 0.05f});
    RunFor(0.5f);
    EXPECT_EQ(ShareOf(renderer.ReadFrame(), kBlue), 1);
}

// What would fill much of the view fades wholly as far as a little short of the subject, and beyond that only
// where it hides the subject.
TEST_F(RendererTest, WhatLoomsLargeBeforeTheSubjectFadesWhole) {
    FollowBlueSubject();
    MeshRenderer& wall = Card({0, 0, 6}, {.lit = false, .color = kRed});
    wall.Object().SetLocalScale({5, 5, 1});
    // A ray through this point misses the blue card, which reaches only 1 to each side: from 2.5
    // at z = 6 it has gone to about 4.2 at z = 10. What shows there is the wall or the black
    // background.
    const Vec3 aside{-2.5f, 0, 0};

    RunFor(0.5f);
    EXPECT_EQ(SeenAt(wall.Object().Position() + aside), Vec3(kBlack)) << "see-through away from the subject";
    EXPECT_EQ(ShareOf(renderer.ReadFrame(), kBlue), 1);

    // Only 0.8 short of the subject, where size alone no longer makes the wall fade.
    wall.Object().SetPosition({0, 0, 9.2f});
    RunFor(0.5f);
    EXPECT_EQ(SeenAt(wall.Object().Position() + aside), Vec3(kRed)) << "whole beside the subject";
    EXPECT_EQ(ShareOf(renderer.ReadFrame(), kBlue), 1);
}

TEST_F(RendererTest, BaseMapOffsetBelongsToOneRenderer) {
    MeshRenderer& shifted = Card(kAhead, {.lit = false, .baseMap = &redThenGreen});
    NewObject("Twin", {0, 3, 10}).Add<MeshRenderer>(shifted.mesh);
    // The offset is 1000 whole repeats, which change nothing, and a half, which swaps the two
    // pixels of the map. The point at x = -0.5 lies on the left pixel, so it turns from red to
    // green, while the twin, which shares the mesh, keeps red.
    shifted.SetBaseMapTransform(0, {1, 1, 1000.5f, 0});
    shifted.SetBaseMapTransform(7, {});
    EXPECT_TRUE(Near(SeenAt({-0.5f, 0, 10}), kGreen, 0.1f));
    EXPECT_TRUE(Near(SeenAt({-0.5f, 3, 10}), kRed, 0.1f));
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunEvenFromOutOfView) {
    NewObject().Add<Sky>().daylight.towardsSun = {1, 1, 0};
    NewObject("Floor", {0, -3, 10}).Add<MeshRenderer>(Mesh::Disc(30, {.color = Rgb(0x808080)}));
    // The sun stands at 45 degrees towards +x. The roof is 12 above the floor, so its shadow lands
    // 12 to the left, at x = 0, where the camera looks. The point at x = 4 is outside it.
    MeshRenderer& roof = Card({12, 9, 10}, {});
    roof.Object().SetRotation(FromEuler({-90, 0, 0}));

    const Vec3 sunny = SeenAt({4, -3, 10});
    EXPECT_LT(SeenAt({0, -3, 10}).r, 0.75f * sunny.r);
    roof.castsShadow = false;
    EXPECT_TRUE(Near(SeenAt({0, -3, 10}), sunny, 0.01f));
}

TEST_F(RendererTest, OnlyShadowsThatMayFallInSightAreDrawn) {
    Sky& sky = NewObject().Add<Sky>();
    NewObject("Floor", {0, -1, 10}).Add<MeshRenderer>(Mesh::Disc(30, {.color = Rgb(0x808080)}));
    // Taken before the model exists, as the number to compare with.
    const int floorAlone = Cost().triangles;
    Gizmit({0, -1, -6});  // Behind the camera.

    sky.daylight.towardsSun = {0, 1, 1};
    EXPECT_EQ(Cost().triangles, floorAlone) << "its shadow falls away behind the camera";
    // Each unit of height throws the shadow ten units ahead, so from z = -6 whatever is higher
    // than 0.6 falls past the camera.
    sky.daylight.towardsSun = {0, 0.1f, -1};
    EXPECT_GT(Cost().triangles, floorAlone) << "a low sun throws its shadow forwards into view";
}

TEST_F(RendererTest, DistanceFadesIntoHazeUnderASkyThatTurns) {
    Sky& sky = NewObject().Add<Sky>();
    sky.daylight.hazeStart = 5;
    sky.daylight.hazeEnd = 15;
    Card(kAhead, {.color = kBlack});
    // At 10, halfway from 5 to 15, the black card takes on half of the haze.
    EXPECT_TRUE(Near(SeenAt(kAhead), sky.daylight.haze / 2.0f, 0.02f));
    EXPECT_TRUE(Near(SeenAt({0, -4, 10}), sky.daylight.haze, 0.02f));

    const Bitmap before = renderer.ReadFrame();
    sky.rotation = 40;
    Step();
    EXPECT_FALSE(renderer.ReadFrame().pixels == before.pixels);
}

TEST_F(RendererTest, SkinFollowsItsBonesAndSurvivesTheirLoss) {
    SceneObject& gizmit = Gizmit({100, 0, 10});
    const Ref<SceneObject> root = gizmit.GetInChildren<SkinnedMeshRenderer>()->rootBone;
    // The object is at x = 100, out of view, while its bones are straight ahead. Culling by the
    // object's own place would lose the mesh.
    root->SetPosition({0, -0.7f, 10});
    EXPECT_GT(SeenAt(kAhead).r, 0.3f);
    root->Destroy();
    Step();
    EXPECT_EQ(SeenAt(kAhead), kZero);
}

TEST_F(RendererTest, ParticlesFaceTheCamera) {
    // The camera now looks along +x, so a particle that kept facing along z would be seen edge-on.
    camera.Object().SetRotation(FromEuler({0, 90, 0}));
    ParticleEffect& effect = NewObject("Effect", {10, 0, 0}).Add<ParticleEffect>();
    effect.burst = 5;
    effect.size = {2, 2};
    effect.colors = {kGreen};
    EXPECT_TRUE(Near(SeenAt({10, 0, 0}), kGreen, 0.2f));
}

TEST_F(RendererTest, WhatIsFarCostsLessAndWhatIsUnseenNothing) {
    SceneObject& gizmit = Gizmit({0, 0, 5});
    const int near = Cost().triangles;
    gizmit.SetPosition({0, 0, 70});
    EXPECT_LT(Cost().triangles, near / 4);
    EXPECT_GT(SeenAt({0, 0.7f, 70}).r, 0.3f);
    gizmit.SetPosition({0, 0, -70});
    EXPECT_EQ(Cost().drawCalls, 0);
}

TEST_F(RendererTest, TrianglesThatCoverNoPixelCostNothingAndLeaveNoHole) {
    // Squares of 2 mm, each much smaller than a pixel, and too near to be simplified.
    constexpr int kSquares = 250;
    constexpr float kSide = 0.5f;
    constexpr Vec3 kCentre{0.1f, 0.05f, 3};
    Geometry grid;
    for (int y = 0; y <= kSquares; ++y) {
        for (int x = 0; x <= kSquares; ++x) {
            grid.vertices.push_back(
                {.position = Vec3{x, y, 0} * (kSide / kSquares) - Vec3{kSide / 2, kSide / 2, 0}});
        }
    }
    for (std::uint32_t y = 0; y < kSquares; ++y) {
        for (std::uint32_t x = 0; x < kSquares; ++x) {
            // A row has 251 vertices, so the one above a corner is 251 further on.
            const std::uint32_t corner = y * (kSquares + 1) + x, above = corner + kSquares + 1;
            grid.indices.insert(grid.indices.end(),
                                {corner, above + 1, corner + 1, corner, above, above + 1});
        }
    }
    const Material red{.lit = false, .color = kRed};
    NewObject("Card", kCentre)
        .Add<MeshRenderer>(std::make_shared<Mesh>(std::vector<Mesh::Part>{{grid, red}}));

    // The grid has 125,000 triangles, of which fewer than 12,500 may be drawn.
    EXPECT_LT(Cost().triangles, 2 * kSquares * kSquares / 10);
    const Bitmap frame = renderer.ReadFrame();
    const Mat4 viewProjection = camera.ViewProjection(float{kWidth} / kHeight);
    // Stops 1 cm short of the card's edges at 0.25, where a pixel may rightly show the background.
    for (float x = -0.24f; x <= 0.24f; x += 0.004f) {
        for (float y = -0.24f; y <= 0.24f; y += 0.004f) {
            const Vec4 clip = viewProjection * Vec4{kCentre + Vec3{x, y, 0}, 1};
            const Vec3 seen = frame.At(static_cast<int>((1 + clip.x / clip.w) * kWidth / 2),
                                       static_cast<int>((1 - clip.y / clip.w) * kHeight / 2));
            ASSERT_TRUE(Near(seen, kRed, 0.01f)) << "a hole at " << x << ", " << y;
        }
    }
}

TEST_F(RendererTest, MeshesShareCallsWhateverTheirTintOrSkin) {
    // A hundred cards in ten columns and ten rows, each with its own tint, and then three skinned
    // models: what differs from object to object must not split the calls.
    for (int i = 0; i < 100; ++i) Card({i % 10 - 5, i / 10 - 5, 12}, {}).tint = Rgb(i);
    for (int i = 0; i < 3; ++i) Gizmit({i, 0, 10});
    EXPECT_EQ(Cost().drawCalls, 2) << "one for shadows and one for the picture";
}

}  // namespace
}  // namespace engine
