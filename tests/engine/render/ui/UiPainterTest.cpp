#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/QuadBatch.h"
#include "engine/render/ui/UiTextures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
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
    EXPECT_EQ(Seen(), Vec3(kRed));
    EXPECT_EQ(Seen({0, 78}), Vec3(kBlue));
    EXPECT_EQ(Seen({0, 100}), Vec3(kWhite));
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
}

TEST_F(UiPainterTest, AChangingFrameIsShownAnewEvenAtAnotherSize) {
    Image& image = hud.Add<Image>();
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
    SceneObject& distant = newLabel(52.5f, kBlue);
    EXPECT_EQ(Seen(), Vec3(kRed));
    close.SetActive(false);
    EXPECT_TRUE(test::Near(Seen(), {0, 0, 0.5f}, 0.02f));
    distant.SetPosition(kRight * 61.0f);
    EXPECT_EQ(Seen(), kZero);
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

    batch.Begin(Mat4{1});
    draw(pictures.front(), {{-1, -1}, {0, 1}});
    for (const Bitmap& picture : pictures) draw(picture, {});
    draw(pictures.front(), {{0, -1}, {1, 1}});
    batch.Flush();
    const Bitmap frame = renderer.ReadFrame();
    EXPECT_EQ(frame.At(0, 0), kRed);
    EXPECT_EQ(frame.At(kWidth - 1, 0), kRed);
}

}  // namespace
}  // namespace engine
