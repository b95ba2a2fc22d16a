/*
 * Holds the looks of the two playable modes and small builders for widgets that several menus use.
 * The builders add objects under the parent they are given and set them up; what a button does is
 * left to the caller.
 */
#include "content/menus/MenuWidgets.h"

#include "content/ui/LoadingPanel.h"
#include "game/effects/TiltAndScale.h"
#include "game/level/LoadingScreen.h"
#include "game/level/SceneNames.h"
#include "game/level/Spinner.h"

namespace content {

const ModeLook kDayMode{.scene = game::scenes::kDayLevel,
                        .button = "DayMode",
                        .title = "Steal & Run",
                        .blurb = "Grab gizmits, raid your rivals and outrun the waves!",
                        .picture = "cards/mode_day",
                        .color = kGold};

const ModeLook kFishingMode{.scene = game::scenes::kFishingLevel,
                            .button = "FishingMode",
                            .title = "Fishing",
                            .blurb = "Cast from the pier and reel in the rarest gizmits!",
                            .picture = "cards/mode_fishing",
                            .color = kBlue};

Button& AddBackButton(SceneObject& screen, std::string name) {
    // The spot is the button's middle, so half its size is added to the margin. Down is negative
    // from a top anchor.
    Button& back = AddRoundButton(
        screen, std::move(name), Hue::Blue, "icons/back",
        {{kMargin + kLeastTouch / 2, -kMargin - kLeastTouch / 2}, Vec2{kLeastTouch}, anchor::kTopLeft});
    back.shortcut = Key::Escape;
    return back;
}

SceneObject& AddFramedPicture(SceneObject& parent, std::string_view sprite, const Spot& spot) {
    Image& frame = AddImage(parent, "ui/rounded", spot, kInk);
    frame.borderScale = 0.5f;
    // The inset of 4 leaves the dark frame visible as the outline: a frame of 298 by 214 holds a
    // picture of 290 by 206.
    AddStretch(frame.Object(), "Picture", Insets::All(4)).Add<Image>(Sprite{sprite}).fit = Image::Fit::Cover;
    return frame.Object();
}

void AddRays(SceneObject& parent, const Spot& spot, Color tint) {
    AddImage(parent, "ui/rays", spot, tint).Object().Add<game::Spinner>(kForward, -18.0f);
}

void Wiggle(SceneObject& icon, float degrees) {
    auto& effect = icon.Add<game::TiltAndScale>();
    effect.target = icon;
    // Only the z axis tilts, which keeps the icon flat to the screen.
    effect.tiltAmount = {0, 0, degrees};
    effect.scaleAmount = Vec3{1.2f};
    effect.tiltDuration = effect.scaleDuration = 0.25f;
    effect.delay = 0.4f;
}

SceneObject& AddShortLoadingPanel(SceneObject& root) {
    game::LoadingScreen& screen = AddLoadingPanel(root, AfterLoading::Hide);
    screen.fakeLoadTime = 0.4f;
    // Named apart from the full loading panel, which comes from the same builder and can share its
    // root.
    screen.Object().name = "ShortLoadingPanel";
    return screen.Object();
}

}  // namespace content
