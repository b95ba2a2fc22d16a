/*
 * Builds the on-screen controls as one group that starts hidden, and hands that same group to the
 * player and to the game manager. `level.player` is dereferenced at the end, so it must be set by
 * then.
 */
#include "content/level/TouchControls.h"

#include "content/level/ActionButtons.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchStick.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace content {
namespace {

void AddStick(SceneObject& parent) {
    // It takes touches well outside its picture, since a thumb lands without looking.
    SceneObject& area = AddBox(parent, "Stick", {{156, 148}, {312, 296}, anchor::kBottomLeft});
    // The picture is 200 square in an area of 312 by 296, which leaves 56 on either side and 48
    // above and below that still take a touch.
    SceneObject& base = AddImage(area, "ui/stick_base", {{}, {200, 200}}).Object();
    area.Add<TouchStick>().knob = AddImage(area, "ui/stick_knob", {{}, {92, 92}}).Object();
    AddKeyHint(base, "W A S D");
}

void AddCameraDragArea(SceneObject& parent) {
    SceneObject& area = AddStretch(parent, "CameraDrag");
    // Leaves the left 30% of the width out of the drag area.
    area.Get<Rect>()->anchorMin.x = 0.3f;
    area.Add<DragArea>();
}

/// Holds the input button of its own name.
void AddHeldButton(SceneObject& parent, const std::string& name, std::string_view icon, std::string key,
                   const Spot& spot) {
    SceneObject& button = AddBox(parent, name, spot);
    button.Add<Image>(Sprite{"ui/round_touch"});
    // The one name serves as object name, input button and caption, so a change to it changes all
    // three.
    button.Add<TouchButton>(name).pressedSprite = Sprite{"ui/round_touch_pressed"};
    AddIcon(button, icon, {{0, 4}, spot.size * 0.58f});
    AddCaption(button, name);
    AddKeyHint(button, std::move(key));
}

}  // namespace

void AddTouchControls(Level& level) {
    SceneObject& group = AddStretch(level.controls, "TouchControls");
    group.SetActive(false);
    AddCameraDragArea(group);
    AddStick(group);
    AddHeldButton(group, "Jump", "icons/jump", "Space", thumb::kJump);
    AddHeldButton(group, "Sprint", "icons/sprint", "Shift", thumb::kSprint);
    AddContextButtons(level, group);
    level.player->PlayerControlers = group;
    level.manager.playercontroller = group;
}

}  // namespace content
