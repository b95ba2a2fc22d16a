#include "content/ui/LoadingPanel.h"

#include "content/ui/Widgets.h"
#include "engine/tween/Tweens.h"
#include "game/level/LoadingScreen.h"

namespace content {
namespace {

constexpr float kHorizon = -118;  ///< Units from the middle of the screen.

void PlayForEver(SceneObject& object, Tween tween, LoopType loop) {
    object.GetWorld().Use<Tweens>().Play(object, tween.WithLoops(Tween::kEndless, loop));
}

void AddSky(SceneObject& panel) {
    auto& sky = AddStretch(panel, "Sky").Add<Image>(Sprite{"sky"});
    sky.fit = Image::Fit::Cover;
    sky.blocksTouches = true;
    SceneObject& rays = AddImage(panel, "ui/rays", {{0, 140}, {1100, 1100}}, Rgb(0xFFFFFF, 0.45f)).Object();
    PlayForEver(rays, RotateTo(rays, {0, 0, 360}, 40).WithEase(Ease::Linear), LoopType::Restart);
}

/// Grass from the horizon down to the bottom edge, in stripes that darken.
void AddMeadow(SceneObject& panel) {
    const std::pair<float, Color> stripes[] = {
        {-5, kInk}, {0, Rgb(0x8BE860)}, {14, Rgb(0x62D24F)}, {190, Rgb(0x55C548)}};
    for (const auto& [depth, color] : stripes) {
        SceneObject& stripe = panel.AddChild("Grass");
        stripe.Add<Rect>(Insets{.top = depth - kHorizon}).anchorMax = anchor::kRight;
        stripe.Add<Image>(color);
    }
}

/// A row of gizmits that hop one after the other.
void AddParade(SceneObject& panel) {
    constexpr const char* kMarchers[] = {"toastle",  "cactoodle", "puddlepip", "zestling",
                                         "boltbeak", "teapuff",   "emberoo"};
    constexpr float kSize = 140;
    float x = -3 * kSize;
    float delay = 0;
    for (const std::string marcher : kMarchers) {
        AddImage(panel, "ui/disc", {{x, kHorizon - 34}, {92, 22}}, Color{Vec3{kInk}, 0.25f});
        SceneObject& picture =
            AddIcon(panel, "portraits/" + marcher, {{x, kHorizon + 28}, Vec2{kSize}}).Object();
        Tween hop = MoveTo(picture, picture.LocalPosition() + kUp * 26.0f, 0.32f);
        PlayForEver(picture, hop.WithDelay(delay), LoopType::BackAndForth);
        x += kSize;
        delay += 0.09f;
    }
}

}  // namespace

game::LoadingScreen& AddLoadingPanel(SceneObject& parent, AfterLoading after) {
    SceneObject& panel = AddCanvas(parent, "LoadingPanel", order::kLoading);
    panel.SetActive(false);
    AddSky(panel);
    AddMeadow(panel);
    AddIcon(panel, "logo", {{0, 160}, {675, 240}});
    AddParade(panel);

    auto& screen = panel.Add<game::LoadingScreen>();
    screen.loadingPanel = panel;
    screen.allowswitch = after == AfterLoading::SwitchScene;
    screen.fillBar = AddBar(panel, "Progress", kGold, {{0, -228}, {760, 52}});
    screen.percentText = AddLabel(panel, "0%", 32, {{0, -228}, {160, 44}});
    // Set from the left, so that the word stands still while its dots come and go.
    screen.loadingText = AddLabel(panel, "Loading.", 38, {{44, -286}, {240, 52}});
    screen.loadingText->alignment = anchor::kLeft;
    return screen;
}

}  // namespace content
