/*
 * Builds the settings dialog with three switch rows and hands their toggles to `SettingsAudioUI`,
 * which also takes the close button's click. Each row carries two finished pictures of its switch,
 * one for on and one for off.
 */
#include "content/ui/SettingsPanel.h"

#include "content/ui/Widgets.h"
#include "engine/ui/Toggle.h"
#include "game/sound/SettingsAudioUI.h"

namespace content {
namespace {

using game::SettingsAudioUI;

SceneObject& AddSwitchFace(SceneObject& row, bool on) {
    SceneObject& track =
        AddImage(row, on ? "ui/toggle_track_on" : "ui/toggle_track", {{-82, 0}, {120, 60}, anchor::kRight})
            .Object();
    // The knob sits 30 right of the middle for on and 30 left for off. Nothing slides: each face
    // keeps its knob where it is.
    AddImage(track, "ui/toggle_knob", {{on ? 30 : -30, 0}, {66, 66}});
    return track;
}

/// A row with an icon, a caption and a switch, all of which takes the tap.
Toggle& AddSwitchRow(SceneObject& panel, const std::string& caption, std::string_view icon, float y) {
    SceneObject& row = AddBox(panel, caption + "Toggle", {{0, y}, {500, kLeastTouch}});
    row.Add<Image>(Sprite{"ui/well"});
    AddIcon(row, icon, {{54, 0}, {60, 60}, anchor::kLeft});
    AddParagraph(row, caption, 38, {{220, 0}, {240, 60}, anchor::kLeft}).alignment = anchor::kLeft;

    auto& toggle = row.Add<Toggle>();
    // Both faces lie on the same spot, and the toggle picks which one is seen. Swapping these two
    // would show every setting reversed.
    toggle.shownWhenOn = AddSwitchFace(row, true);
    toggle.shownWhenOff = AddSwitchFace(row, false);
    return toggle;
}

}  // namespace

SceneObject& AddSettingsPanel(SceneObject& canvas) {
    const Dialog dialog = AddDialog(canvas, "SettingsPanel", "Settings", {580, 440});
    auto& settings = dialog.root.Add<SettingsAudioUI>();
    // The top row keeps below the close button, which sits over the panel's corner.
    settings.musicToggle = AddSwitchRow(dialog.panel, "Music", "icons/music", 96);
    // Rows step down by 112, from 96 to -16 to -128. A further row would need a taller dialog than
    // 440.
    settings.sfxToggle = AddSwitchRow(dialog.panel, "Sound", "icons/sound", -16);
    settings.vibrationToggle = AddSwitchRow(dialog.panel, "Vibration", "icons/vibration", -128);
    AddCloseButton(dialog, "CloseSettings").onClick.Add(settings, &SettingsAudioUI::CloseSettings);
    KeepPopTweens(dialog, SettingsAudioUI::kOpenTweens, SettingsAudioUI::kCloseTweens);
    return dialog.root;
}

}  // namespace content
