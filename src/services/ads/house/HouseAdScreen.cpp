/*
 * Builds a full-screen ad from interface objects and, for a rewarded ad, plays a short show of
 * pictures with a countdown. It only reports what happens: a tap on the picture raises clicked,
 * the close button sets closeRequested, and a countdown run to its end raises watchedToEnd. Time
 * passes only through Advance, which has no effect on formats without a countdown.
 */
#include "services/ads/house/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "services/ads/house/HouseAdPictures.h"

namespace services {

using namespace engine;

namespace {

constexpr Color kBackdrop = Rgb(0x17122E);
constexpr Color kProgress = Rgb(0xFFC83D);
constexpr Color kEarned = Rgb(0x4CD964);
constexpr float kCountdownHeight = 96;  ///< Units below the picture.
constexpr int kSlides = 2;
constexpr float kSlideStartScale = 0.95f;  ///< Each picture of a video grows from this to its full size.

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 point, Vec2 offset, Vec2 size) {
    SceneObject& box = parent.AddChild(std::move(name), {offset, 0});
    box.Add<Rect>(point, size);
    return box;
}

}  // namespace

HouseAdScreen& HouseAdScreen::Create(World& world, AdFormat format, int turn) {
    // Building within the template's callback means that the whole tree stands when Spawn returns.
    const auto build = [&](SceneObject& root) { root.Add<HouseAdScreen>(turn).Build(format); };
    return *world.Spawn({"FullScreenAd", build}, world.PersistentRoot())->Get<HouseAdScreen>();
}

void HouseAdScreen::Build(AdFormat format) {
    const bool isVideo = format == AdFormat::Rewarded;
    SceneObject& root = Object();
    root.Add<Canvas>(Canvas::Space::Screen, kSortOrder).worksWhilePaused = true;
    // Keeps touches beside the picture from reaching what lies behind the ad.
    root.AddChild("Backdrop").Add<Image>(kBackdrop).blocksTouches = true;

    SceneObject& frame = root.AddChild("Picture");
    frame.Add<Rect>(Insets{.bottom = isVideo ? kCountdownHeight : 0});
    picture = frame.Add<Image>(HouseAdPicture(format, turn));
    picture->fit = Image::Fit::Contain;
    frame.AddChild("AdPicture").Add<Button>().onClick.Add(*this, [this] { clicked.Raise(); });
    if (isVideo) AddCountdown();

    SceneObject& close = AddBox(root, "CloseAd", anchor::kTopRight, {-58, -58}, {84, 84});
    close.Add<Image>(Sprite{"ui/round_red"});
    AddBox(close, "Icon", anchor::kCentre, {0, 3}, {50, 50}).Add<Image>(Sprite{"icons/close"});
    auto& button = close.Add<Button>();
    button.pressedSprite = Sprite{"ui/round_red_pressed"};
    button.shortcut = Key::Escape;
    // Only noted, so the screen is not torn down from inside its own button's callback.
    button.onClick.Add(*this, [this] { closeRequested = true; });
}

void HouseAdScreen::AddCountdown() {
    caption = AddBox(Object(), "AdCountdown", anchor::kBottom, {0, 68}, {900, 40}).Add<Text>("", 30);
    SceneObject& bar = AddBox(Object(), "Bar", anchor::kBottom, {0, 30}, {720, 28});
    bar.Add<Image>(Sprite{"ui/bar_frame"});
    SceneObject& fill = bar.AddChild("Fill");
    fill.Add<Rect>(Insets::All(4));
    progress = fill.Add<Image>(Sprite{"ui/bar_fill"}, kProgress);
    // Must come last, as it writes to the caption, the bar and the picture.
    ShowProgress();
}

void HouseAdScreen::Advance(float seconds) {
    // The bar exists only for a video. The second test keeps watchedToEnd from being raised twice.
    if (!progress || elapsed >= kVideoSeconds) return;
    elapsed = std::min(elapsed + seconds, kVideoSeconds);
    ShowProgress();
    // Nothing here touches the screen after the listeners have run.
    if (elapsed >= kVideoSeconds) watchedToEnd.Raise();
}

void HouseAdScreen::ShowProgress() {
    const float fraction = elapsed / kVideoSeconds;
    progress->fillAmount = fraction;

    // With two slides, the second is due from a fraction of 0.5. At 1.0 the product is 2, which
    // the limit brings back to slide 1.
    if (const int due = std::min(static_cast<int>(fraction * kSlides), kSlides - 1); due != slide) {
        slide = due;
        picture->sprite = HouseAdPicture(AdFormat::Rewarded, turn + slide);
    }
    // How far the current slide has come, from 0 to 1: a fraction of 0.75 gives 1.5 - 1 = 0.5, and
    // so a scale of 0.975.
    const float slideFraction = fraction * kSlides - static_cast<float>(slide);
    picture->Object().SetLocalScale(Vec3{std::lerp(kSlideStartScale, 1.0f, slideFraction)});

    // Rounded up, so that 0.2 s still reads as 1 and 0 appears only at the very end.
    const int secondsLeft = static_cast<int>(std::ceil(kVideoSeconds - elapsed));
    // The text is set only when the whole second changes, not on each call.
    if (std::exchange(secondsShown, secondsLeft) == secondsLeft) return;
    if (secondsLeft > 0)
        return caption->SetText(fmt::format("Keep watching! Your reward comes in {} s", secondsLeft));
    caption->SetText("Reward earned! Close the ad to go on.");
    caption->color = progress->color = kEarned;
}

}  // namespace services
