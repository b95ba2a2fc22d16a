/*
 * Sets up the opening cut-scene and the hand-over to play that follows it. AddIntro builds a stage
 * at the home, fills it with the film, and adds calls to the timeline that take the controls away
 * at its start and offer the skip button a little later. When the cut-scene stops, the stage is
 * hidden, the controls return and GameManager takes over. The home, the player and the main camera
 * must exist before AddIntro runs.
 */
#include "content/level/Intro.h"

#include "content/level/IntroFilm.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/tween/CutscenePlayer.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/level/TutotialManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"

namespace content {
namespace {

using game::TutotialManager;

constexpr float kSkipOfferedAfter = 1;  ///< Seconds.

SceneObject& AddLetterbox(SceneObject& canvas, Vec2 edge, float height) {
    SceneObject& bar = canvas.AddChild("Letterbox");
    // No width of its own: the anchors set below, 0 and 1, stretch the bar across the whole
    // canvas.
    auto& rect = bar.Add<Rect>(edge, Vec2{0, height}, edge);
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    bar.Add<Image>(kInk);
    return bar;
}

SceneObject& AddSkipButton(SceneObject& parent, TutotialManager& intro) {
    Button& skip = AddButton(parent, "SkipIntro", Hue::Blue, "icons/skip", "Skip",
                             {{-106, 0}, {180, kLeastTouch}, anchor::kRight});
    skip.shortcut = Key::Escape;
    skip.onClick.Add(intro, &TutotialManager::SkipBUttonClicked);
    // Hidden until the timeline calls ActiveSkipBUtton.
    skip.Object().SetActive(false);
    return skip.Object();
}

/// The level starts up behind the intro, name panel and all, so its screens are put aside meanwhile.
void SetPlayable(const Level& level, bool playable) {
    for (SceneObject* canvas : {&level.controls, &level.hud, &level.panels}) canvas->SetActive(playable);
    // Hiding the canvases is not enough, since the movement keys work without the on-screen
    // controls.
    level.player->Object().Get<game::PlayerHitReaction>()->SetMovementEnabled(playable);
}

}  // namespace

void AddIntro(Level& level) {
    SceneObject& object = level.root.AddChild("Intro");
    SceneObject& stage = object.AddChild("IntroStage");
    stage.SetWorldPose(level.home->Object().WorldPose());
    stage.SetActive(false);

    // These two sit on the parent, not on the stage, because the stage is inactive before and
    // after the film.
    auto& cutscene = object.Add<CutscenePlayer>();
    auto& intro = object.Add<TutotialManager>();
    intro.cutscene = cutscene;
    intro.virtualCamera = level.manager.mainCamera;

    SceneObject& canvas = AddCanvas(stage, "IntroScreen", order::kLevelPanels);
    AddLetterbox(canvas, anchor::kTop, kBannerRoom.y);
    SceneObject& lowerBar = AddLetterbox(canvas, anchor::kBottom, 108);
    Text& caption = AddLabel(lowerBar, "", 34, {{}, {840, 60}});
    level.manager.skipButton = AddSkipButton(lowerBar, intro);

    // The main camera's pose is read now, while the level is built, so the camera must already be
    // in its opening place for the last shot to meet it.
    cutscene.timeline = AddIntroFilm(stage, caption, level.manager.mainCamera->Object().WorldPose());
    // Level is captured by value because the callbacks run long after this function. The copy
    // refers to the same scene objects, but its home and player pointers are those set by now.
    cutscene.timeline.InsertCall(0, [level] { SetPlayable(level, false); })
        .InsertCall(kSkipOfferedAfter, [&intro] { intro.ActiveSkipBUtton(); });
    // Someone who has a name already is not asked for one, and would never be given the controls.
    cutscene.onStopped.Add(stage, [level, &stage] {
        stage.SetActive(false);
        SetPlayable(level, true);
        level.manager.HandOverToPlayer();
    });
}

}  // namespace content
