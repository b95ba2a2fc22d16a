#include "content/level/Run.h"

#include <fmt/core.h>

#include "content/Props.h"
#include "content/level/Goals.h"
#include "content/level/Warnings.h"
#include "content/templates/BoxTemplate.h"
#include "content/templates/GizmitTable.h"
#include "content/templates/GizmitTemplate.h"
#include "content/templates/WaveTemplate.h"
#include "content/ui/SafetyTrail.h"
#include "content/ui/WaveAlarm.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "game/ads/OfferGuard.h"
#include "game/level/GameManager.h"
#include "game/level/LevelPlaces.h"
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
/// Metres beyond the run's end at which the waves rise, unseen behind its cliffs: whoever stands at the end
/// is warned in time to reach a shelter.
constexpr float kWaveLead = 160;

// The run, in metres, as its model lays it out.
constexpr float kRunHalfWidth = 24;
constexpr float kMouthHalfWidth = 20;  ///< Of the way into the run, less a margin.
constexpr Vec2 kShelterFloor{9, 14};   ///< The mouth between the rubble, and the alcove to its crag.
constexpr float kSillReach = 0.25f;    ///< With more of one's body on the sill than off it.
constexpr float kShelterSpot = 3.5f;   ///< From a shelter's middle towards its mouth.
constexpr float kBeaconHeight = 5;     ///< Below the cliff tops, so that it shows through the mouth.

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

game::LevelPlaces& AddPlaces(Level& level) {
    auto& places = level.root.AddChild("Places").Add<game::LevelPlaces>();
    places.runLine = Marker(level.land, "RunLine");
    places.runHalfWidth = kRunHalfWidth;
    places.mouthHalfWidth = kMouthHalfWidth;
    places.overTheLine = kAlarmApproach + 1;  // Where no wave is announced any more.
    for (SceneObject* shelter : Markers(level.land, "Shelter")) places.shelters.emplace_back(shelter);
    places.shelterFloor = kShelterFloor;
    places.sillReach = kSillReach;
    places.shelterSpot = kShelterSpot;
    places.beaconHeight = kBeaconHeight;
    return places;
}

SafetyTrail& AddSafetyTrail(Level& level, const game::LevelPlaces& places) {
    auto& trail = level.root.AddChild("SafetyTrail").Add<SafetyTrail>();
    SceneObject& beacon = AddBillboard(level.root, "SafetyBeacon", kZero, {4.5f, 4.5f}, 400);
    SceneObject& arrow = AddIcon(beacon, "icons/arrow", {{}, {4, 4}}).Object();
    arrow.SetLocalRotation(FromEuler({0, 0, 180}));
    Breathe(arrow, 1.25f, 0.5f);
    beacon.SetActive(false);
    trail.beacon = beacon;
    trail.beaconHeight = places.beaconHeight;
    return trail;
}

/// Where the warnings stand, but green and without reddening the screen's edges.
SceneObject& AddSafeNotice(Level& level) {
    SceneObject& safe = AddBox(level.hud, "WaveSafe", {{0, -115}, {340, 56}, anchor::kTop});
    safe.Add<Image>(Sprite{"ui/button_green"});
    AddIcon(safe, "icons/check", {{62, 0}, {50, 50}, anchor::kLeft});
    AddLabel(safe, "Safe here", 28, {{30, 0}, {204, 44}});
    safe.SetActive(false);
    return safe;
}

SceneObject& AddWaveWarning(Level& level, const game::TsunamiMover& mover, const game::LevelPlaces& places) {
    auto& alarm = mover.Object().AddChild("WaveAlarm").Add<WaveAlarm>();
    alarm.player = level.player->Object();
    alarm.waves = mover.startPoint;
    alarm.banner = AddWarning(level, "WaveWarning", "icons/wave_warning", "Wave!");
    alarm.caption = alarm.banner->GetInChildren<Text>();
    alarm.safe = AddSafeNotice(level);
    alarm.chase = level.manager.WarningImage;
    alarm.range = kAlarmRange;
    alarm.approach = kAlarmApproach;
    alarm.trail = AddSafetyTrail(level, places);
    AddMomentGoal(level, *alarm.banner, "icons/wave_warning", "Wave coming! Follow\nthe trail to shelter");
    AddMomentGoal(level, *alarm.safe, "icons/check", "Wait on the pad until\nthe wave has passed");
    return alarm.Object();
}

}  // namespace

void AddStretches(Level& level) {
    AddPlaces(level);
    auto& field = level.root.AddChild("BoxField").Add<game::BoxSpawnerForTsunami>();
    for (const Stretch& stretch : kStretches) {
        AddStretchSign(level, stretch.rarity);
        AddBoxes(level, field, stretch);
        AddFreePoints(level, stretch.rarity);
    }
}

void AddWaves(Level& level) {
    const game::LevelPlaces& places = *level.root.GetInChildren<game::LevelPlaces>();
    auto& mover = level.root.AddChild("Waves").Add<game::TsunamiMover>();
    mover.startPoint = Marker(level.land, "WaveStart");
    mover.startPoint->SetPosition(mover.startPoint->Position() + kForward * kWaveLead);
    mover.endPoint = Marker(level.land, "WaveEnd");
    mover.minSpeed = kSlowestWave;
    mover.maxSpeed = kFastestWave;
    // Whoever stands with more of the body on a shelter's sill than off it is out of reach.
    const float body = level.player->Object().Get<Collider>()->WorldShape().radius;
    const float reach = places.runHalfWidth - places.sillReach - body;
    for (const char* model : {"scenery/wave_small", "scenery/wave_medium", "scenery/wave_large"}) {
        mover.objectPrefabs.push_back(
            WaveTemplate(model, mover.startPoint->Position().z, mover.endPoint->Position().z, reach));
    }
    mover.warningImage = AddWaveWarning(level, mover, places);

    // No offer comes up while a wave may be on its way to the player.
    level.root.GetInChildren<game::OfferGuard>()->waveWarning = mover.warningImage->Get<WaveAlarm>()->banner;
}

}  // namespace content
