/*
 * Builds the welcome dialog and connects it to PlayerNameSetup, which handles the name. Edits in
 * the field go to OnChangeName, while submitting the field and pressing the button both end in
 * OnConfirmName. The home must be in the level already, since the setup is given it here.
 */
#include "content/level/NamePanel.h"

#include "content/level/Goals.h"
#include "content/ui/Widgets.h"
#include "engine/ui/InputField.h"
#include "game/bases/BaseController.h"
#include "game/level/PlayerNameSetup.h"

namespace content {
namespace {

constexpr int kLongestName = 16;  ///< Characters that still read well on the home's sign.

InputField& AddNameField(SceneObject& panel, const Spot& spot) {
    SceneObject& box = AddBox(panel, "NameField", spot);
    box.Add<Image>(Sprite{"ui/input_field"});
    AddIcon(box, "icons/pencil", {{-42, 0}, {48, 48}, anchor::kRight});

    // Takes 75 off each side, which keeps the text clear of the pencil: a field 520 wide leaves a
    // line of 370.
    const Spot line{{0, -2}, spot.size - Vec2{150, 16}};
    auto& field = box.Add<InputField>();
    field.characterLimit = kLongestName;
    field.takesCursorWhenShown = true;
    field.label = AddParagraph(box, "", 40, line);
    // A name stays on one line however wide its letters are.
    field.label->wrap = false;
    field.placeholder = AddParagraph(box, "Player", 40, line);
    field.placeholder->SetAlpha(0.35f);
    return field;
}

}  // namespace

void AddNamePanel(Level& level) {
    const Dialog dialog = AddDialog(level.panels, "NamePanel", "Welcome!", {680, 510});
    // A newcomer may walk about before choosing a name, once the field has let go of the keys.
    dialog.root.Get<Image>()->holdsKeys = false;
    AddGoalStrip(level, dialog.panel, 116);
    AddParagraph(dialog.panel, "Type your name for the sign on your home", 27, {{0, 18}, {600, 40}});
    InputField& field = AddNameField(dialog.panel, {{0, -58}, {520, kLeastTouch}});
    Button& confirm = AddButton(dialog.panel, "ConfirmName", Hue::Green, "icons/play", "Let's go!",
                                {{0, -168}, {320, kLeastTouch}});
    confirm.shortcut = Key::Enter;

    // Lives under the level's root, so hiding the dialog does not switch it off.
    auto& setup = level.root.AddChild("PlayerNameSetup").Add<game::PlayerNameSetup>();
    setup.namePanel = dialog.root;
    setup.nameInput = field;
    setup.playerBase = level.home;
    // The text passed along is ignored, as the setup has the field itself.
    field.onChanged.Add(setup, [&setup](const std::string&) { setup.OnChangeName(); });
    field.onSubmit.Add(setup, [&setup](const std::string&) { setup.OnConfirmName(); });
    confirm.onClick.Add(setup, &game::PlayerNameSetup::OnConfirmName);
}

}  // namespace content
