/*
 * Samples screen effects at chosen moments and compares scale, opacity, rotation or texture offset
 * with the expected values. Each test builds its objects, lets the world run from one moment to
 * the next and allows a small tolerance. The effects run by themselves once they are added, so the
 * tables of moments describe their whole timing.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/effects/LevelButtonsAnimator.h"
#include "game/effects/MaterialYOffsetTween.h"
#include "game/effects/RelaxingImageFader.h"
#include "game/effects/TiltAndScale.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace engine;
using test::Near;

class ScreenEffectsTest : public test::WorldTest {
protected:
    // Runs up to an absolute time, so small errors do not add up from one moment to the next. The
    // moments therefore have to be in rising order.
    void RunTo(double seconds) { RunFor(static_cast<float>(seconds - world.GetTime().now)); }
};

TEST_F(ScreenEffectsTest, ButtonsPopInOneByOneAndTheChosenOnesPulseInEveryRound) {
    SceneObject& row = NewObject();
    for (int i = 0; i < 3; ++i) row.AddChild("Button");
    auto& animator = row.Add<LevelButtonsAnimator>();
    animator.popDuration = 0.4f;
    animator.popDelay = 0.4f;
    // The pulses follow this list and not the row: button 2 swells at 1.7 s, button 0 at 2.8 s,
    // and button 2 again at 5.1 s. There is no button 7 or -1, and both must be passed over in
    // each round.
    animator.selectedIndices = {2, 7, -1, 0};
    animator.loopScale = 1.2f;

    const std::pair<double, Vec3> moments[] = {{0.4, {1.1f, 0, 0}},       {1.2, {1.1f, 1.1f, 1.1f}},
                                               {1.7, {1.1f, 1.1f, 1.2f}}, {2.8, {1.2f, 1.1f, 1.1f}},
                                               {4.0, {1.1f, 1.1f, 1.1f}}, {5.1, {1.1f, 1.1f, 1.2f}}};
    for (const auto& [time, scales] : moments) {
        RunTo(time);
        const auto scale = [&](int child) { return row.Child(child)->LocalScale().x; };
        EXPECT_TRUE(Near({scale(0), scale(1), scale(2)}, scales, 0.01f)) << time;
    }
}

TEST_F(ScreenEffectsTest, ImagesCrossFadeInOrderUntilTheFaderIsDisabled) {
    auto& fader = NewObject().Add<RelaxingImageFader>();
    for (int i = 0; i < 3; ++i) fader.images.emplace_back(NewObject().Add<Image>());
    const auto alphas = [&] {
        return Vec3{fader.images[0]->Alpha(), fader.images[1]->Alpha(), fader.images[2]->Alpha()};
    };

    // At 3.3 s the first fade is halfway, with both images at 0.5. By 12 s the third image has
    // given way to the first again.
    const std::pair<double, Vec3> moments[] = {
        {0.1, {1, 0, 0}}, {3.3, {0.5f, 0.5f, 0}}, {6, {0, 1, 0}}, {10, {0, 0, 1}}, {12, {1, 0, 0}}};
    for (const auto& [time, expected] : moments) {
        RunTo(time);
        EXPECT_TRUE(Near(alphas(), expected, 0.01f)) << time;
    }

    fader.SetEnabled(false);
    // Five seconds are longer than one hold and fade, so a fader that still ran would have left
    // the first image.
    RunFor(5);
    EXPECT_TRUE(Near(alphas(), {1, 0, 0}));
}

TEST_F(ScreenEffectsTest, TiltAndScaleRestsTiltsAndPulsesAndThenPlaysBackwards) {
    SceneObject& target = NewObject();
    NewObject().Add<TiltAndScale>().target = target;

    // Forward it rests for 2 s, tilts by 3 s, grows by 4 s and shrinks by 5 s. Then the same runs
    // in reverse, so 6 s mirrors 4 s and 8 s mirrors 2 s. A full round takes 10 s, which puts the
    // next tilt at 13 s.
    const struct {
        double time;
        float tilt, scale;
    } moments[] = {{2, 0, 1},  {3, 45, 1}, {4, 45, 2}, {5, 45, 1},
                   {6, 45, 2}, {8, 0, 1},  {12, 0, 1}, {13, 45, 1}};
    for (const auto& [time, tilt, scale] : moments) {
        RunTo(time);
        EXPECT_NEAR(AngleBetween(target.LocalRotation(), FromEuler({0, 0, tilt})), 0, 0.1f) << time;
        EXPECT_NEAR(target.LocalScale().x, scale, 0.01f) << time;
    }
}

TEST_F(ScreenEffectsTest, ABaseMapScrollsForOneRendererAloneAndAMissingOneIsReported) {
    const Bitmap map = Bitmap::Filled(1, 1, kWhite);
    // Two renderers share this mesh, so a scroll written into the shared material would show on
    // the twin as well.
    const auto mesh = Mesh::Quad({1, 1}, {.baseMap = &map, .tiling = {3, 4}, .offset = {0.25f, 0.5f}});
    auto& scrolled = NewObject().Add<MeshRenderer>(mesh);
    auto& twin = NewObject().Add<MeshRenderer>(mesh);
    auto& plain = NewObject().Add<MeshRenderer>(Mesh::Quad({1, 1}, {.tiling = {3, 4}}));
    for (SceneObject* object : {&scrolled.Object(), &plain.Object(), &NewObject()}) {
        object->Add<MaterialYOffsetTween>();
    }

    RunFor(10);
    // Ten seconds add 2 to the vertical offset of 0.5, while the horizontal one is set to 0 and
    // the tiling stays. The renderer without a map starts from tiling 1 and offset 0 and so ends
    // at 2.
    EXPECT_LT(glm::distance(scrolled.BaseMapTransform(0), Vec4{3, 4, 0, 2.5f}), 1e-3f);
    EXPECT_LT(glm::distance(plain.BaseMapTransform(0), Vec4{1, 1, 0, 2}), 1e-3f);
    EXPECT_EQ(twin.BaseMapTransform(0), (Vec4{3, 4, 0.25f, 0.5f}));
    EXPECT_EQ(log.problems, std::vector<std::string>{"Material missing _BaseMap"});
}

}  // namespace
}  // namespace game
