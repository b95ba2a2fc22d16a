/*
 * Adds hidden warning banners to one row that they share. The first warning creates the row and
 * its glow, and later ones find the row in the scene and join it, so callers may come in any
 * order.
 */
#include "content/level/Warnings.h"

#include "content/ui/WarningRow.h"
#include "content/ui/Widgets.h"

namespace content {
namespace {

constexpr Vec2 kWarningSize{340, 56};
constexpr float kGap = 12;
constexpr Vec2 kRowOffset{0, -115};  ///< Between the goal card and the notice.

SceneObject& RowOf(Level& level) {
    if (const auto* row = level.root.GetInChildren<WarningRow>()) return row->Object();

    // A canvas of its own gives the glow a drawing order apart from the display's.
    SceneObject& glow = AddStretch(AddCanvas(level.root, "WarningGlow", order::kWarningGlow), "Edges");
    glow.Add<Image>(Sprite{"ui/warning_vignette"}).SetAlpha(0.6f);
    glow.SetActive(false);

    auto& row = AddBox(level.hud, "Warnings", {kRowOffset, kWarningSize, anchor::kTop}).Add<WarningRow>();
    // From one banner's middle to the next: 340 + 12 = 352.
    row.spacing = kWarningSize.x + kGap;
    row.glow = glow;
    return row.Object();
}

}  // namespace

SceneObject& AddWarning(Level& level, std::string name, std::string_view icon, std::string text) {
    SceneObject& warning = AddBox(RowOf(level), std::move(name), {{}, kWarningSize});
    warning.Add<Image>(Sprite{"ui/warning_banner"});
    AddIcon(warning, icon, {{62, 0}, {58, 58}, anchor::kLeft});
    AddLabel(warning, std::move(text), 28, {{30, 0}, {204, 44}});
    warning.SetActive(false);
    return warning;
}

}  // namespace content
