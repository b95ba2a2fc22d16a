/*
 * Draws canvases, text and labels in a hidden window and checks them by the pixels of the frame.
 * Seen steps the world and reads one point near the centre, while the layout test searches the
 * whole frame for what was drawn and compares it with the box that LabelLayout measures. The last
 * test goes below the canvases and feeds QuadBatch and UiTextures directly, so it draws without a
 * step.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/QuadBatch.h"
#include "engine/render/ui/UiTextures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/Text.h"
#include "support/HiddenWindow.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiPainterTest : protected test::HiddenWindow, public CanvasTest {
protected:
    UiPainterTest() { renderer.SetViewport(kWidth, kHeight); }

    /// Draws a frame and reads it `offset` pixels right of and above its centre.
    Vec3 Seen(glm::ivec2 offset = {}) {
        Step();
        return renderer.ReadFrame().At(kWidth / 2 + offset.x, kHeight / 2 - offset.y);
    }

    Renderer& renderer = world.AddSystem<Renderer>(world);
};

TEST_F(UiPainterTest, CanvasesBlendInSortOrder) {
    // Made first but sorted last, so drawing in order of creation would put red over blue. At half
    // alpha, blue over red gives (0.5, 0, 0.5).
    SceneObject& top = NewCanvas("Top", 1);
    top.Add<CanvasGroup>().alpha = 0.5f;
    Place(top, "Patch", {200, 200}).Add<Image>(Sprite{"ui/rounded"}, kBlue);
    NewCanvas("Bottom", -1).Add<Image>(kRed);
    EXPECT_TRUE(test::Near(Seen({100, 100}), {0.5f, 0, 0.5f}, 0.02f));
    EXPECT_EQ(Seen({100, -100}), Vec3(kRed));
}

TEST_F(UiPainterTest, TextHasAFillInsideAnOutlineAndSharesACallWithSprites) {
    hud.Add<Image>(Sprite{"ui/rounded"});
    hud.Add<Text>("I", 400, kRed).outlineColor = kBlue;
    // Up from the centre, the pixels pass from the letter's red fill through its blue outline to
    // the white sprite behind, all from one draw call.
    EXPECT_EQ(Seen(), Vec3(kRed));
    EXPECT_EQ(Seen({0, 78}), Vec3(kBlue));
    EXPECT_EQ(Seen({0, 100}), Vec3(kWhite));
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
}

TEST_F(UiPainterTest, AChangingFrameIsShownAnewEvenAtAnotherSize) {
    Image& image = hud.Add<Image>();
    // The second frame differs from the first in colour alone, so an image that went by size would
    // keep showing red; the third changes the size too.
    for (const auto& [size, color] : {std::pair{4, kRed}, {4, kBlue}, {16, kRed}}) {
        const Bitmap frame = Bitmap::Filled(size, size, color);
        image.ShowFrame(&frame);
        EXPECT_EQ(Seen(), Vec3(color));
    }
    image.ShowFrame(nullptr);
}

TEST_F(UiPainterTest, WorldLabelsFaceTheCameraAndFadeWithDistanceNearestOnTop) {
    Camera& camera = NewObject().Add<Camera>();
    camera.background = kBlack;
    camera.Object().LookAt(kRight);
    const auto newLabel = [&](float distance, Color color) -> SceneObject& {
        SceneObject& label = NewObject("Label", kRight * distance);
        label.Add<Canvas>(Canvas::Space::World);
        label.Add<Rect>(anchor::kCentre, Vec2{4});
        label.Add<Image>(color);
        return label;
    };
    SceneObject& close = newLabel(10, kRed);
    // Made later yet farther away, so nearness and not order must put red on top. At this distance
    // a label is half faded, and at 61 nothing is left of it.
    SceneObject& distant = newLabel(52.5f, kBlue);
    EXPECT_EQ(Seen(), Vec3(kRed));
    close.SetActive(false);
    EXPECT_TRUE(test::Near(Seen(), {0, 0, 0.5f}, 0.02f));
    distant.SetPosition(kRight * 61.0f);
    EXPECT_EQ(Seen(), kZero);
}

/// The layout keeps labels apart by the boxes it measures, so each must hold all that is drawn of its label:
/// the pixels of the frame, not the layout's own arithmetic, say where a label lies.
TEST_F(UiPainterTest, TheLayoutMeasuresAroundAllThatIsDrawnOfAWorldLabel) {
    // The layout measures in screen pixels, so the screen must be as large as the frame it is
    // compared with.
    input.SetScreenSize({kWidth, kHeight});
    Camera& camera = NewObject("Camera").Add<Camera>();
    camera.background = kBlack;
    const LabelLayout& layout = world.Use<LabelLayout>();
    struct Sight {
        const char* what;
        Vec3 position;
        float turn;   ///< Degrees away from facing the camera, for a sign.
        float scale;  ///< Of the label's object.
        bool backdrop;
    };
    const Sight sights[] = {
        {"a name", {0, 0, 10}, 0, 1, false},         {"on a backdrop", {-2, 1, 8}, 0, 1, true},
        {"a sign aslant", {1, -1, 9}, 55, 1, false}, {"enlarged", {2, 0.5f, 14}, 0, 2.5f, false},
        {"near", {0, -0.5f, 4}, 0, 1, false},
    };
    for (const Sight& sight : sights) {
        SCOPED_TRACE(sight.what);
        SceneObject& object = NewObject("Label", sight.position);
        object.SetRotation(AroundAxis(kUp, sight.turn));
        object.SetScale(Vec3{sight.scale});
        object.Add<Rect>(anchor::kCentre, Vec2{3, 0.8f});
        if (sight.backdrop) object.Add<Image>(Sprite{"ui/rounded"}, kBlue);
        Canvas& label = object.Add<Canvas>(Canvas::Space::World);
        // A sign keeps the way its object is turned; at 0 degrees the label turns itself to the
        // camera.
        label.faceCamera = sight.turn == 0;
        SceneObject& words = object.AddChild("Words");
        words.Add<Rect>(anchor::kCentre, Vec2{3, 0.8f});
        words.Add<Text>("Jolly gizmo", 0.5f, kRed);
        RunFor(0.5f);
        ASSERT_EQ(label.shown, 1);

        const Bitmap frame = renderer.ReadFrame();
        std::optional<Box> drawn;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (glm::length(Vec3{frame.At(x, y)}) < 0.05f) continue;
                // The pixel as a square of side 1, with y counted upwards: in a frame 100 high,
                // the top row spans 99 to 100.
                const Box pixel{{x, kHeight - 1 - y}, {x + 1, kHeight - y}};
                drawn = drawn ? Box{glm::min(drawn->min, pixel.min), glm::max(drawn->max, pixel.max)} : pixel;
            }
        }
        const std::optional<Box> measured = layout.ScreenBoxOf(label, camera);
        ASSERT_TRUE(drawn && measured);
        // Both boxes are upright, so two opposite corners stand for all that was drawn; an
        // overhang of 1.5 pixels is allowed on each side.
        for (const Vec2 corner : {drawn->min, drawn->max}) {
            EXPECT_TRUE(Box(measured->min - 1.5f, measured->max + 1.5f).Contains(corner))
                << "drawn from " << drawn->min.x << "," << drawn->min.y << " to " << drawn->max.x << ","
                << drawn->max.y << ", measured from " << measured->min.x << "," << measured->min.y << " to "
                << measured->max.x << "," << measured->max.y;
        }
        // Not so loosely that labels would hide one another for nothing.
        EXPECT_LT(measured->Size().x * measured->Size().y, 1.5f * drawn->Size().x * drawn->Size().y);
        // It must be gone before the next sight, or its pixels would count towards that one's box.
        object.Destroy();
        Step();
    }
}

TEST_F(UiPainterTest, AFullAtlasGrowsThenStartsOverWithoutSpoilingWhatWasQueued) {
    QuadBatch batch;
    UiTextures textures{batch};
    std::vector<Bitmap> pictures(40, Bitmap::Filled(390, 390, kBlue));
    pictures.front() = Bitmap::Filled(390, 390, kRed);
    const auto draw = [&](const Bitmap& picture, const Box& area) {
        const UiTextures::Region region = textures.OfPicture(picture, 1);
        batch.Add(Mat4{1}, {area, kWhite, region.texture, region.coordinates});
    };

    // With the identity for a matrix, the areas below are in clip space, from -1 to 1.
    batch.Begin(Mat4{1});
    draw(pictures.front(), {{-1, -1}, {0, 1}});
    // Fills the atlas with pictures drawn at no size. The red one is queued before this on the
    // left half and again after it on the right, so both top corners come out red only if growing
    // and starting over leave the quads already queued with a valid texture and coordinates.
    for (const Bitmap& picture : pictures) draw(picture, {});
    draw(pictures.front(), {{0, -1}, {1, 1}});
    batch.Flush();
    const Bitmap frame = renderer.ReadFrame();
    EXPECT_EQ(frame.At(0, 0), kRed);
    EXPECT_EQ(frame.At(kWidth - 1, 0), kRed);
}

}  // namespace
}  // namespace engine
