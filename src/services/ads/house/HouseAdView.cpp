/*
 * Builds a canvas object with a framed picture and keeps the frame's rectangle in step with the
 * view's settings. The layout setters store their value and then run Arrange, which derives
 * everything anew from the fields, so they may come in any order. The component sits on the root
 * and switches only the frame beneath it on and off.
 */
#include "services/ads/house/HouseAdView.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "services/ads/house/HouseAdPictures.h"

namespace services {

using namespace engine;

namespace {

constexpr float kEdgeGap = 6;  ///< Units between a view and the edges that it sits at.

// Takes positions to be numbered row by row from the top left, three to a row: 7 gives column 1
// and row 0, hence (0.5, 0).
Vec2 AnchorOf(AdPosition position) {
    const int code = static_cast<int>(position);
    const int column = code % 3;
    const int rowFromBottom = 2 - code / 3;
    return Vec2(column, rowFromBottom) / 2.0f;
}

}  // namespace

HouseAdView& HouseAdView::Create(World& world, AdFormat format, AdPosition position) {
    const auto build = [&](SceneObject& root) {
        root.Add<Canvas>(Canvas::Space::Screen, kSortOrder);
        SceneObject& frame = root.AddChild(format == AdFormat::Banner ? "BannerAd" : "RectangleAd");
        frame.Add<Rect>();
        frame.Add<Image>(kClear);

        auto& view = root.Add<HouseAdView>(format, frame);
        frame.Add<Button>().onClick.Add(view, [&view] { view.clicked.Raise(); });
        view.picture = frame.AddChild("Picture").Add<Image>(HouseAdPicture(format, 0));
        view.picture->fit = Image::Fit::Contain;
        // With loaded and shown still false, this first Arrange leaves the frame inactive.
        view.SetPosition(position);
    };
    return *world.Spawn({"HouseAdView", build}, world.PersistentRoot())->Get<HouseAdView>();
}

void HouseAdView::SetLoaded() {
    loaded = true;
    Arrange();
}

void HouseAdView::SetShown(bool value) {
    shown = value;
    Arrange();
}

void HouseAdView::SetPosition(AdPosition value) {
    position = value;
    Arrange();
}

void HouseAdView::SetSize(Vec2 value) {
    size = value;
    Arrange();
}

void HouseAdView::SetFullWidth(bool value) {
    fullWidth = value;
    Arrange();
}

void HouseAdView::SetBackground(Color color) {
    frame.Get<Image>()->color = color;
}

void HouseAdView::Arrange() {
    auto& rect = *frame.Get<Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = AnchorOf(position);
    rect.size = size;
    if (fullWidth) {
        rect.anchorMin.x = 0;
        rect.anchorMax.x = 1;
        rect.size.x = 0;
    }
    // Points away from the edge: a pivot of 0 gives 1, 0.5 gives 0 and 1 gives -1, so (0.5, 1)
    // moves the frame by (0, -6).
    const Vec2 inwards = 1.0f - 2.0f * rect.pivot;
    frame.SetLocalPosition(fullWidth ? kZero : Vec3{inwards * kEdgeGap, 0});
    frame.SetActive(loaded && shown);
}

void HouseAdView::OnUpdate(float) {
    // A hidden view keeps the seconds it had left.
    if (!frame.IsActive()) return;
    secondsToRefresh -= GetTime().unscaledDelta;
    if (secondsToRefresh > 0) return;
    secondsToRefresh = kRefreshSeconds;
    // The countdown starts at 0, so the first visible update comes here at once, sets picture 0
    // again and raises the first impression.
    picture->sprite = HouseAdPicture(format, turn++);
    impression.Raise();
}

}  // namespace services
