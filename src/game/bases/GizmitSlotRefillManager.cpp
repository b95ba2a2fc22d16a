/*
 * Refills the empty slots of a base after a delay. A looping scan starts one waiting routine for
 * each empty slot, and that routine picks a spawn point and a type, spawns the gizmit, stages it
 * and seats it through AssignGizmit. An entry in activeRefills marks a slot as waiting and keeps
 * later scans from starting its delay again. The busy flags and the records of the last types
 * steer later picks.
 */
#include "game/bases/GizmitSlotRefillManager.h"

#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/WeightedChoice.h"

namespace game {

using namespace engine;

namespace {

// type_identity_t keeps the second argument out of deduction, so a plain BaseSlot pointer converts
// to the map's const key. Index -1 is never recorded and gives null.
template <class Key>
const GizmitType* Recorded(const std::map<Key, GizmitType>& types, std::type_identity_t<Key> key) {
    const auto entry = types.find(key);
    return entry == types.end() ? nullptr : &entry->second;
}

}  // namespace

void GizmitSlotRefillManager::OnCreate() {
    if (!targetBase) targetBase = Object().Get<BaseController>();
    InitPointBusyArray();
}

void GizmitSlotRefillManager::OnEnable() {
    // Refills that ended with a deactivation would otherwise block their slots for good.
    std::erase_if(activeRefills, [](const auto& entry) { return !entry.second.IsRunning(); });
    // Stopped first so that enabling again cannot leave two scan loops running.
    scanLoop.Stop();
    scanLoop = StartRoutine(CheckEmptySlotsLoop());
}

Routine GizmitSlotRefillManager::CheckEmptySlotsLoop() {
    for (;;) {
        ScanAndSchedule();
        co_await Seconds{checkInterval};
    }
}

// With the default times, a slot emptied just after a scan waits up to 1 second to be noticed and
// 2 more to be filled. Reserved slots count as filled.
void GizmitSlotRefillManager::ScanAndSchedule() {
    if (!targetBase) return;
    for (const auto& slot : targetBase->slots) {
        if (slot && !slot->isFilled && !activeRefills.contains(slot.Get())) {
            HandleSlotEmptied(slot.Get(), nullptr);
        }
    }
}

void GizmitSlotRefillManager::HandleSlotEmptied(BaseSlot* slot, const Gizmit* /*removedGizmit*/) {
    if (!slot) return;
    RoutineHandle& refill = activeRefills[slot];
    // Ends a wait already under way, so the delay counts from this call and the slot has one
    // refill at a time.
    refill.Stop();
    refill = StartRoutine(RefillAfterDelay(slot));
}

Routine GizmitSlotRefillManager::RefillAfterDelay(Ref<BaseSlot> slot) {
    co_await Seconds{refillDelay};
    // The slot may have been destroyed or filled during the wait, so both are checked again.
    if (!slot) co_return;
    if (!slot->isFilled) Refill(*slot);
    // Also reached when nothing was spawned, so that the next scan can schedule the slot again.
    CleanupSlotRef(slot.Get());
}

// With no free point the slot's own object stands in and the index is -1, which SetPointBusy
// ignores. A point turns busy only when a gizmit was spawned at it.
void GizmitSlotRefillManager::Refill(BaseSlot& slot) {
    const auto [freePoint, index] = PickSpawnPoint();
    SceneObject& point = freePoint ? *freePoint : slot.Object();
    const GizmitType* type =
        PickRandomType(Recorded(lastSpawnedPerSlot, &slot), Recorded(lastSpawnedPerPoint, index));
    Gizmit* gizmit = type ? SpawnFromPool(GetWorld(), *type, point.WorldPose()) : nullptr;
    SetPointBusy(index, gizmit != nullptr);
    if (!gizmit) return;

    if (targetBase) gizmit->SetOwner(targetBase.Get(), targetBase->GizmitOwner());
    // Staging comes before seating because AssignGizmit moves the gizmit to the seat but keeps the
    // size it has by then.
    Stage(gizmit->Object(), slot, point);
    slot.AssignGizmit(gizmit);

    lastSpawnedPerSlot[&slot] = *type;
    if (freePoint) lastSpawnedPerPoint[index] = *type;
}

void GizmitSlotRefillManager::Stage(SceneObject& gizmit, BaseSlot& slot, SceneObject& point) const {
    const Vec3 templateScale = gizmit.LocalScale();
    SceneObject& inSlot = parentToSlotContainer ? slot.Seat() : slot.Object();
    gizmit.SetParent(stickToSpawnPoint ? &point : &inSlot);
    gizmit.SetWorldPose(point.WorldPose());
    // A template of scale 1 on a point of scale 2 gets a local scale of 0.7 and appears at 1.4.
    gizmit.SetLocalScale(templateScale * kRefillScale);
}

GizmitSlotRefillManager::SpawnPoint GizmitSlotRefillManager::PickSpawnPoint() const {
    std::vector<SpawnPoint> free;
    for (int i = 0; i < std::ssize(spawnPoints); ++i) {
        if (spawnPoints[i] && !IsPointBusy(i)) free.push_back({spawnPoints[i].Get(), i});
    }
    return free.empty() ? SpawnPoint{} : free[GetRandom().IndexIn(free)];
}

void GizmitSlotRefillManager::SetPointBusy(int index, bool busy) {
    if (index >= 0 && index < std::ssize(pointBusy)) pointBusy[index] = busy;
}

// A negative weight counts as 0. With a single type in the list, a slot's second refill excludes
// it and gets it back through the fallback, where the slot's last type goes before the point's.
const GizmitType* GizmitSlotRefillManager::PickRandomType(const GizmitType* excludeSlot,
                                                          const GizmitType* excludePoint) const {
    const GizmitType* chosen =
        ChooseWeighted(gizmitTypes, GetRandom(), [&](const GizmitType& type) -> std::optional<float> {
            if (!type.prefab || SameType(&type, excludeSlot) || SameType(&type, excludePoint)) {
                return std::nullopt;
            }
            return std::max(type.weight, 0.0f);
        });
    if (chosen) return chosen;
    return excludeSlot ? excludeSlot : excludePoint;
}

// Compared by name because the recorded types are copies with other addresses. Null matches
// nothing, so a missing record excludes nothing.
bool GizmitSlotRefillManager::SameType(const GizmitType* a, const GizmitType* b) {
    return a && b && a->displayName == b->displayName;
}

}  // namespace game
