/*
 * Sets up the fishing place and ties its parts together. The player gets a rig of rods; the mode
 * takes that rig, the rewards and the landing spot; the angler takes the mode, the player and two
 * sprays at the "Stance" marker. The cast button calls the angler, and the moment of the throw
 * comes back to it as an event of the player's animation. The controls read the mode's rods and
 * rewards, so they are built after both are set.
 */
#include "content/level/Fishing.h"

#include <fmt/core.h>

#include "content/GlassFence.h"
#include "content/Props.h"
#include "content/level/FishingControls.h"
#include "content/templates/CharacterRig.h"
#include "content/templates/FishingTable.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "game/fishing/Angler.h"
#include "game/fishing/FishingRodController.h"
#include "game/player/PlayerActionMaster.h"

namespace content {
namespace {

constexpr float kWidestPier = 30;  ///< Metres; the village's ground is wider.
constexpr float kPierRailTop = 1.0f;
constexpr float kJumpReach = 3.2f;  ///< As high as a jump takes the top of the player, with room.

constexpr int kRodCount = 4;
constexpr Vec3 kBobberOffset{0.7f, -0.7f, 5};  ///< From the feet of an angler who waits for a bite.

game::FishingRodController& AddRods(game::PlayerActionMaster& player) {
    auto& rig = player.Object().Add<game::FishingRodController>();
    SceneObject& rods = HandSocket(player.Object()).AddChild("Rods");
    // Ids run from 1, as in the model names, so rod 1 lies at index 0 of the list.
    // AddFishingControls counts the same way to match icons and rewards to rods.
    for (int id = 1; id <= kRodCount; ++id) {
        rig.fishingRodObject.emplace_back(Marker(AddModel(rods, fmt::format("items/rod_{}", id)), "Rod"));
    }
    rig.StowAll();
    player.fishingrodobj = rods;
    return rig;
}

/// Drops that leap from the water for as long as the object is shown. It starts hidden.
SceneObject& AddSpray(SceneObject& stance, std::string name, float dropsPerSecond, float speed) {
    SceneObject& object = stance.AddChild(std::move(name), kBobberOffset);
    auto& spray = object.Add<ParticleEffect>();
    spray.image = "images/particles/drop.png";
    // The effect starts by itself when the object is activated, so showing and hiding the object
    // is all the control it needs.
    spray.playOnEnable = true;
    spray.looping = true;
    spray.rate = dropsPerSecond;
    spray.area = {0.3f, 0, 0.3f};
    spray.spread = 30;
    spray.speed = {speed * 0.6f, speed};
    spray.gravity = 12;
    // Lifetime grows with speed to match the flight: a drop thrown straight up at 0.6 * speed is
    // back after 2 * 0.6 * speed / 12 = 0.1 * speed seconds, the shortest life. At speed 8, drops
    // live 0.8 to 1.12 s.
    spray.lifetime = {speed * 0.1f, speed * 0.14f};
    spray.size = {0.25f, 0.5f};
    spray.colors = {kWhite, Rgb(0xC8F1FF)};
    object.SetActive(false);
    return object;
}

/// Seen from the home.
void AddPierSign(Level& level) {
    SceneObject& way = AddBillboard(level.root, "PierSign", {0, 6.2f, -2}, {14, 5}, 120);
    AddIcon(way, "icons/fish", {{0, 2.1f}, {2.8f, 2.8f}});
    AddLabel(way, "FISHING PIER", 1.7f, {{}, {14, 2.2f}}, kGold).outline = Text::kWidestOutline;
}

SceneObject& AddInstructions(SceneObject& ring) {
    constexpr Vec2 kSize{7.4f, 4.2f};
    SceneObject& board = AddBillboard(ring, "HowToFish", {5.8f, 2.3f, 3.5f}, kSize, 60);
    board.SetLocalScale(0.65f);
    AddImage(board, "ui/panel", {{}, kSize}).borderScale = 1.6f;
    const std::pair<const char*, const char*> steps[] = {{"portraits/rod_1", "Take out your rod"},
                                                         {"icons/cast", "Cast from the ring"},
                                                         {"icons/tap", "Tap fast at a bite"}};
    float y = 1.15f;
    for (const auto& [icon, step] : steps) {
        AddIcon(board, icon, {{-2.6f, y}, {1, 1}});
        AddParagraph(board, step, 0.5f, {{0.7f, y}, {5.2f, 1}}).alignment = anchor::kLeft;
        // The rows lie at 1.15, 0.05 and -1.05. A fourth, at -2.15, would run off the panel, whose
        // lower edge is at -2.1.
        y -= 1.1f;
    }
    return board;
}

}  // namespace

void AddFishing(Level& level) {
    // The pier's rail is low, and what holds the player on the pier stands high over it.
    AddGlassWhereFloorsMeetBarriers(level.land, kWidestPier, kPierRailTop, kJumpReach);
    SceneObject& object = level.root.AddChild("Fishing");
    auto& mode = object.Add<game::FishingModeController>();
    mode.rod = AddRods(*level.player);
    mode.rewardConfig = FishingTableOf(level.root.GetWorld());
    mode.spawnTarget = Marker(level.land, "Landing");

    auto& angler = object.Add<game::Angler>();
    angler.mode = mode;
    angler.player = level.player;
    angler.spot = Marker(level.land, "Stance");
    angler.ripples = AddSpray(*angler.spot, "Ripples", 7, 3);
    angler.thrashing = AddSpray(*angler.spot, "Thrashing", 60, 8);
    // The signal carries the names of clip events, so the throw is picked out by name and others
    // are ignored.
    level.player->animator->onClipEvent.Add(angler, [&angler](std::string_view event) {
        if (event == PeopleGraphs::kLineCastEvent) angler.OnLineThrown();
    });

    AddPierSign(level);
    AddFishingControls(level, angler);
    // This must follow AddFishingControls, which assigns the whole `hiddenWhileFishing` list and
    // would drop a board added before it.
    angler.hiddenWhileFishing.emplace_back(AddInstructions(Marker(level.land, "FishingSpot")));
}

}  // namespace content
