#pragma once

#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/gizmits/GizmitType.h"

namespace game {

class BaseController;
class BaseSlot;
class Gizmit;

/// Keeps a base stocked: a little after a slot is seen empty, a gizmit of a random type appears in it.
class GizmitSlotRefillManager final : public engine::Component {
public:
    /// A new gizmit's size, as a share of its template's and of what it is staged on.
    static constexpr float kRefillScale = 0.7f;

    struct SpawnPoint {
        engine::SceneObject* point = nullptr;
        int index = -1;
    };

    engine::Ref<BaseController> targetBase;  ///< The base on its own object when none.
    std::vector<GizmitType> gizmitTypes;
    /// Where new gizmits are staged before they are seated. Each serves once; then the slots do.
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    float refillDelay = 2;    ///< Seconds.
    float checkInterval = 1;  ///< Seconds.
    bool parentToSlotContainer = true;
    bool stickToSpawnPoint = true;

    void ScanAndSchedule();
    /// Starts the slot's wait afresh.
    void HandleSlotEmptied(BaseSlot* slot, const Gizmit* removedGizmit);
    void CleanupSlotRef(const BaseSlot* slot) { activeRefills.erase(slot); }

    /// Any point that is not busy; none when all are.
    SpawnPoint PickSpawnPoint() const;
    void SetPointBusy(int index, bool busy);
    void FreePoint(int index) { SetPointBusy(index, false); }

    /// Avoids the two given types, but falls back on them when nothing else has weight. May be none.
    const GizmitType* PickRandomType(const GizmitType* excludeSlot, const GizmitType* excludePoint) const;
    static bool SameType(const GizmitType* a, const GizmitType* b);

private:
    void OnCreate() override;
    void OnEnable() override;

    void InitPointBusyArray() { pointBusy.assign(spawnPoints.size(), false); }
    bool IsPointBusy(int index) const { return index < std::ssize(pointBusy) && pointBusy[index]; }
    engine::Routine CheckEmptySlotsLoop();
    engine::Routine RefillAfterDelay(engine::Ref<BaseSlot> slot);
    void Refill(BaseSlot& slot);
    void Stage(engine::SceneObject& gizmit, BaseSlot& slot, engine::SceneObject& point) const;

    engine::RoutineHandle scanLoop;
    std::map<const BaseSlot*, engine::RoutineHandle> activeRefills;
    std::map<const BaseSlot*, GizmitType> lastSpawnedPerSlot;  ///< So that no slot repeats itself.
    std::map<int, GizmitType> lastSpawnedPerPoint;
    std::vector<bool> pointBusy;
};

}  // namespace game
