/*
 * Checks screen layout in numbers: where rects land, which object a touch hits, how images are cut
 * into patches, how text fits a room and how UTF-8 is decoded. Boxes are in pixels with y upwards,
 * and the canvas is laid out for 1280 by 720.
 */
#include "engine/ui/CanvasTest.h"
#include "engine/ui/ImagePatches.h"
#include "engine/ui/SpriteArt.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Compares the lower corner first and reports the upper one once that matches, so a failure names
// the first corner that is off.
testing::AssertionResult Spans(const Box& box, Vec2 min, Vec2 max) {
    const testing::AssertionResult low = test::Near({box.min, 0}, {min, 0});
    return low ? test::Near({box.max, 0}, {max, 0}) : low;
}

TEST_F(CanvasTest, AnchorsHoldFromNarrowToWideScreens) {
    SceneObject& corner = hud.AddChild("Corner", {-20, -10, 0});
    corner.Add<Rect>(anchor::kTopRight, Vec2{100, 50}, anchor::kTopRight);
    SceneObject& inner = corner.AddChild("Inner");
    // Insets left out stay zero. At 1280 by 720 the corner spans (1160, 660) to (1260, 710), so
    // `inner` spans (1170, 660) to (1260, 705).
    inner.Add<Rect>(Insets{.left = 10, .top = 5});
    Step();

    // The scale is the smaller ratio to 1280 by 720: 640 by 480 gives 0.5 and 0.67, hence 0.5.
    const std::pair<Vec2, float> screens[] = {{{640, 480}, 0.5f}, {{1280, 720}, 1}, {{3360, 1440}, 2}};
    for (const auto& [screen, scale] : screens) {
        // No step follows, so ScreenBoxOf has to answer for the new size at once.
        input.SetScreenSize(screen);
        EXPECT_TRUE(
            Spans(*ui.ScreenBoxOf(inner), screen - Vec2{110, 60} * scale, screen - Vec2{20, 15} * scale));
    }
}

TEST_F(CanvasTest, ScaleAndRotationActAboutThePivotAndTouchesFollow) {
    SceneObject& arm = hud.AddChild("Arm");
    arm.Add<Rect>(anchor::kCentre, Vec2{100, 20}, anchor::kLeft);
    arm.Add<Image>().blocksTouches = true;
    arm.SetLocalScale(2);
    arm.SetLocalRotation(AroundAxis(kForward, 90));
    Step();
    EXPECT_TRUE(Spans(*ui.ScreenBoxOf(arm), {620, 360}, {660, 560}));
    EXPECT_EQ(ui.TargetAt({640, 550}), &arm);
    // This point lay inside the arm before its quarter turn, when it reached from x 640 to 840.
    EXPECT_EQ(ui.TargetAt({700, 360}), nullptr);

    arm.SetLocalScale(0);
    EXPECT_EQ(ui.TargetAt({640, 360}), nullptr);
}

TEST_F(CanvasTest, SpritesHaveANativeSizeAndAMissingOneIsAnError) {
    Image& image = Place(hud, "Coin").Add<Image>(Sprite{"icons/coin"});
    image.SetNativeSize();
    EXPECT_EQ(image.Object().Get<Rect>()->size, Vec2(64));
    image.sprite = Sprite{"icons/no_such_icon"};
    EXPECT_THROW(image.SetNativeSize(), AssetError);
    image.sprite = {};
}

TEST_F(CanvasTest, ImagesAreSlicedFilledAndFitted) {
    // Copies the patches out, since the ImagePatches object ends with the call.
    const auto patchesOf = [](const Image& image) {
        const ImagePatches patches{image, *image.ArtOf(image.sprite), {{0, 0}, {200, 20}}, 2};
        return std::vector(patches.begin(), patches.end());
    };
    Image& image = hud.Add<Image>(Sprite{"ui/bar_fill"});
    image.fillAmount = 0.5f;
    ASSERT_EQ(patchesOf(image).size(), 9u);
    EXPECT_TRUE(Spans(patchesOf(image).back().area, {90, 10.5f}, {100, 20}));
    // 5% of 200 is 10, too narrow for two end caps of 10. The whole bar shrinks by half instead:
    // caps 5 wide, height from 5 to 15.
    image.fillAmount = 0.05f;
    EXPECT_TRUE(Spans(patchesOf(image).back().area, {5, 10.25f}, {10, 15}));
    image.fillAmount = 0;
    EXPECT_TRUE(patchesOf(image).empty());

    image.fillAmount = 1;
    image.sprite = Sprite{"icons/coin"};
    image.fit = Image::Fit::Contain;
    EXPECT_TRUE(Spans(patchesOf(image).at(0).area, {90, 0}, {110, 20}));
    image.fit = Image::Fit::Cover;
    // Filling a width of 200 with a square leaves 20 / 200 of its height in view, the middle
    // tenth.
    EXPECT_TRUE(Spans(patchesOf(image).at(0).source, {0, 0.45f}, {1, 0.55f}));
}

TEST_F(CanvasTest, TextIsCentredAndWrapsOrShrinksToStayInside) {
    struct Case {
        const char* text;
        bool wrap;
        int lines;
        bool shrinks;
    };
    const Case cases[] = {
        {"Play", false, 1, false},
        {"One\nTwo\nThree\nFour", false, 4, true},
        {"Carry limit reached!", false, 1, true},
        {"Carry limit reached!", true, 2, false},
        {"Unbreakableandverylong", true, 1, true},
        {"\xFF\xE2\x82 \U0010FFFD", false, 1, false},
    };
    const Vec2 room{220, 80};
    // One Text serves every case, so the layout must notice a changed `wrap` even where the string
    // stays the same.
    Text& text = hud.Add<Text>();
    for (const Case& example : cases) {
        SCOPED_TRACE(example.text);
        text.SetText(example.text);
        text.wrap = example.wrap;
        const TextLayout& layout = text.LayoutIn(room);
        EXPECT_EQ(layout.lineCount, example.lines);
        EXPECT_EQ(layout.size < text.size, example.shrinks);
        EXPECT_TRUE(test::Near({layout.bounds.Centre(), 0}, {room / 2.0f, 0}));
        // With the centre already at the room's middle, a lower corner above zero keeps the upper
        // one inside too.
        EXPECT_GT(std::min(layout.bounds.min.x, layout.bounds.min.y), 0);
    }
}

TEST(Utf8Test, BrokenSequencesReadAsReplacementsAndLoseNothingAfterThem) {
    // Each byte of a broken sequence becomes its own U+FFFD, so the two bytes before "z" give two
    // and "z" survives.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aë€\U0001F600", U"aë€\U0001F600"},
        {"\xE2\x82z", U"\uFFFD\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF0", U"\uFFFD"},
    };
    // Taken by value because TakeFirst shortens `text` from the front; it must drop at least one
    // byte a call or the loop would not end.
    for (auto [text, expected] : cases) {
        std::u32string decoded;
        while (!text.empty()) decoded += utf8::TakeFirst(text);
        EXPECT_EQ(decoded, expected);
    }
}

}  // namespace
}  // namespace engine
