#include "content/level/Run.h"

#include <fmt/core.h>

#include "content/Props.h"
#include "content/level/Goals.h"
#include "content/level/Warnings.h"
#include "content/templates/BoxTemplate.h"
#include "content/templates/GizmitTable.h"
#include "content/templates/GizmitTemplate.h"
#include "content/templates/WaveTemplate.h"
#include "content/ui/WaveAlarm.h"
#include "content/ui/Widgets.h"
#include "game/ads/OfferGuard.h"
#include "game/player/PlayerActionMaster.h"
#include "game/tsunami/BoxSpawnerForTsunami.h"
#include "game/tsunami/GizmitSpawnerForTsunami.h"
#include "game/tsunami/TsunamiMover.h"

namespace content {
namespace {

using game::GizmitRarity;

struct Stretch {
    GizmitRarity rarity;
    const char* boxModel;
    float mostHealth;  ///< A swing takes 10.
};

constexpr Stretch kStretches[] = {{GizmitRarity::Common, "scenery/box_common", 50},
                                  {GizmitRarity::Rare, "scenery/box_rare", 100},
                                  {GizmitRarity::Epic, "scenery/box_epic", 150}};
constexpr int kFreePointsInStretch = 2;
constexpr Vec2 kSignSize{16, 3.6f};

// Metres per second: faster than a new player sprints, and down the whole run in 18 to 25 s.
constexpr float kSlowestWave = 24;
constexpr float kFastestWave = 32;
/// Metres. It leaves a new player who runs at the fastest wave over 4 s, and a shelter is never 3 s away.
constexpr float kAlarmRange = 200;
/// Metres. From there a player about to go in sees the warning, before stepping into a wave at its end.
constexpr float kAlarmApproach = 8;

/// Low on the town's side of a point, clear of the labels that its gizmit wears.
Text& AddPointLabel(SceneObject& point) {
    constexpr Vec2 kSize{3, 0.6f};
    Text& label =
        AddLabel(AddBillboard(point, "PointLabel", {0, 0.45f, 2.2f}, kSize, 35), "", 0.42f, {{}, kSize});
    label.outline = Text::kWidestOutline;
    return label;
}

void AddBoxes(Level& level, game::BoxSpawnerForTsunami& field, const Stretch& stretch) {
    auto& group = field.rarityConfigs.emplace_back();
    group.rarity = stretch.rarity;
    group.boxPrefabs = {BoxTemplate(stretch.rarity, stretch.boxModel)};
    group.gizmitTypes = GizmitTable::Of(level.root.GetWorld()).OfRarity(stretch.rarity);
    group.maxHealth = stretch.mostHealth;
    for (SceneObject* site : Markers(level.land, fmt::format("Box{}", NameOf(stretch.rarity)))) {
        group.spawnPoints.emplace_back(site);
        field.timerTexts.emplace_back(AddPointLabel(*site));
    }
}

/// A set for each stretch, since any point of a set may hold any of its types.
void AddFreePoints(Level& level, GizmitRarity rarity) {
    SceneObject& set = level.root.AddChild(fmt::format("FreePoints{}", NameOf(rarity)));
    auto& spawner = set.Add<game::GizmitSpawnerForTsunami>();
    spawner.gizmitTypes = GizmitTable::Of(level.root.GetWorld()).OfRarity(rarity);

    const std::vector<SceneObject*> sites = Markers(level.land, "FreePoint");
    for (int i = 0; i < kFreePointsInStretch; ++i) {
        const SceneObject& site = *sites.at(static_cast<int>(rarity) * kFreePointsInStretch + i);
        SceneObject& pad = AddScenery(set, "free_pad", site.WorldPose());
        spawner.spawnPoints.emplace_back(Marker(pad, "Gizmit"));
        spawner.timerTexts.emplace_back(AddPointLabel(pad));
    }
}

void AddStretchSign(Level& level, GizmitRarity rarity) {
    const std::string name{NameOf(rarity)};
    AddSignText(Marker(level.land, "Sign" + name), name, kSignSize, Lerp(ColorOf(rarity), kWhite, 0.55f));
}

SceneObject& AddWaveWarning(Level& level, const game::TsunamiMover& mover) {
    auto& alarm = mover.Object().AddChild("WaveAlarm").Add<WaveAlarm>();
    alarm.player = level.player->Object();
    alarm.waves = mover.startPoint;
    alarm.banner = AddWarning(level, "WaveWarning", "icons/wave_warning", "Wave!");
    alarm.caption = alarm.banner->GetInChildren<Text>();
    alarm.lineZ = Marker(level.land, "RunLine").Position().z;
    alarm.range = kAlarmRange;
    alarm.approach = kAlarmApproach;

    SceneObject& beacon = AddBillboard(level.root, "SafetyBeacon", kZero, {4.5f, 4.5f}, 400);
    SceneObject& arrow = AddIcon(beacon, "icons/arrow", {{}, {4, 4}}).Object();
    arrow.SetLocalRotation(FromEuler({0, 0, 180}));
    Breathe(arrow, 1.25f, 0.5f);
    beacon.SetActive(false);
    alarm.beacon = beacon;
    Image& pointer = AddIcon(level.hud, "icons/arrow", {{0, -200}, {84, 84}, anchor::kTop});
    pointer.Object().name = "SafetyArrow";
    pointer.Object().SetActive(false);
    alarm.pointer = pointer.Object();
    for (SceneObject* shelter : Markers(level.land, "Shelter")) alarm.shelters.emplace_back(shelter);
    AddMomentGoal(level, *alarm.banner, "icons/wave_warning", "Wave coming! Follow\nthe arrow and wait");
    return alarm.Object();
}

}  // namespace

void AddStretches(Level& level) {
    auto& field = level.root.AddChild("BoxField").Add<game::BoxSpawnerForTsunami>();
    for (const Stretch& stretch : kStretches) {
        AddStretchSign(level, stretch.rarity);
        AddBoxes(level, field, stretch);
        AddFreePoints(level, stretch.rarity);
    }
}

void AddWaves(Level& level) {
    auto& mover = level.root.AddChild("Waves").Add<game::TsunamiMover>();
    mover.startPoint = Marker(level.land, "WaveStart");
    mover.endPoint = Marker(level.land, "WaveEnd");
    mover.minSpeed = kSlowestWave;
    mover.maxSpeed = kFastestWave;
    for (const char* model : {"scenery/wave_small", "scenery/wave_medium", "scenery/wave_large"}) {
        mover.objectPrefabs.push_back(
            WaveTemplate(model, mover.startPoint->Position().z, mover.endPoint->Position().z));
    }
    mover.warningImage = AddWaveWarning(level, mover);

    // No offer comes up while a wave may be on its way to the player.
    auto& guard = *level.root.GetInChildren<game::OfferGuard>();
    guard.runLine = Marker(level.land, "RunLine");
    guard.waveWarning = mover.warningImage->Get<WaveAlarm>()->banner;
}

}  // namespace content
