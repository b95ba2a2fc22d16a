/*
 * Makes the cards that tell the player what to do next, and the strip of pictures that sums up the
 * game. The cards are created hidden and handed to the PlayerPrompts under `level.controls`,
 * either in a slot of their own or in its list of moments paired with a cue. Wording and icons
 * depend on whether the level is a fishing one.
 */
#include "content/level/Goals.h"

#include "content/ui/Widgets.h"
#include "game/player/PlayerPrompts.h"

namespace content {
namespace {

SceneObject& AddCard(SceneObject& parent, std::string_view icon, std::string goal) {
    // All cards share this one place in the top right corner, so two shown together would cover
    // each other.
    SceneObject& card = AddBox(parent, "Goal", {{-290, -50}, {316, 68}, anchor::kTopRight});
    card.Add<Image>(Sprite{"ui/notice"});
    AddIcon(card, icon, {{38, 0}, {50, 50}, anchor::kLeft});
    AddLabel(card, std::move(goal), 21, {{30, 0}, {232, 56}}).alignment = anchor::kLeft;
    card.SetActive(false);
    return card;
}

}  // namespace

void AddGoalCard(Level& level) {
    // The search takes in inactive objects, so the prompts are found even while the controls are
    // hidden.
    auto& prompts = *level.controls.GetInChildren<game::PlayerPrompts>(Search::IncludeInactive);
    prompts.emptyHandedGoal =
        level.IsFishing()
            ? AddCard(level.hud, "icons/cast", "Take your rod to the\npier and fish for gizmits")
            : AddCard(level.hud, "icons/pick_up", "Pick up a gizmit, or\nsteal one from a rival");
    prompts.carryingGoal = AddCard(level.hud, "icons/home", "Carry it home and\nplace it on a free pad");
    // In a fishing level this goal stays unset.
    if (!level.IsFishing())
        prompts.farFromHomeGoal =
            AddCard(level.hud, "icons/home", "A long way from home:\nrun it back to a pad");
}

void AddMomentGoal(Level& level, SceneObject& cue, std::string_view icon, std::string goal) {
    auto& prompts = *level.controls.GetInChildren<game::PlayerPrompts>(Search::IncludeInactive);
    prompts.moments.push_back({cue, AddCard(level.hud, icon, std::move(goal))});
}

void AddGoalStrip(const Level& level, SceneObject& panel, float y) {
    constexpr float kSpacing = 196;
    const std::pair<const char*, const char*> steps[] = {
        level.IsFishing() ? std::pair{"icons/cast", "Catch gizmits"}
                          : std::pair{"icons/pick_up", "Grab gizmits"},
        {"icons/home", level.IsFishing() ? "They walk home" : "Bring them home"},
        {"icons/collect", "Collect their cash"}};

    SceneObject& strip = AddImage(panel, "ui/well", {{0, y}, {600, 130}}).Object();
    float x = -kSpacing;
    for (const auto& [icon, caption] : steps) {
        AddIcon(strip, icon, {{x, 14}, {72, 72}});
        AddParagraph(strip, caption, 21, {{x, -40}, {184, 28}});
        // An arrow goes halfway to the next step. With steps at -196, 0 and 196, the arrows lie at
        // -98 and 98, and the last step gets none.
        if (x < kSpacing) AddIcon(strip, "icons/right", {{x + kSpacing / 2, 14}, {36, 36}});
        x += kSpacing;
    }
}

}  // namespace content
