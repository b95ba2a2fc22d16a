/*
 * Copies a level's bases into the save record and back. Saving goes from the lists to each base,
 * its slots and its lock; loading takes the same path in reverse and spawns the gizmits anew.
 * Bases and slots have no identifier in the record and are matched by position, so blank entries
 * stand in for absent ones. SetBases has to supply the level's lists before LoadGame can restore
 * anything into them.
 */
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/Gizmit.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

BaseLockController* LockOf(const BaseController& base) {
    return base.Object().GetInChildren<BaseLockController>();
}

// A missing slot still yields a blank entry, which keeps the later slots at their positions.
SavedSlotData SaveSlot(const BaseSlot* slot) {
    SavedSlotData saved;
    if (!slot) return saved;
    saved.filled = slot->isFilled;
    saved.storedCash = slot->storedCash;
    if (slot->currentGizmit) {
        saved.gizmitName = slot->currentGizmit->displayName;
        saved.owner = static_cast<std::int32_t>(slot->currentGizmit->owner);
    }
    return saved;
}

// The stored number may be anything, so one outside the range, such as -1, becomes None instead of
// an enum value without a name. The test relies on Enemy having the highest number.
Gizmit::OwnerType OwnerOf(const SavedSlotData& saved) {
    const bool known = saved.owner >= 0 && saved.owner <= static_cast<int>(Gizmit::OwnerType::Enemy);
    return known ? static_cast<Gizmit::OwnerType>(saved.owner) : Gizmit::OwnerType::None;
}

void RestoreSlot(BaseController& base, BaseSlot& slot, const SavedSlotData& saved) {
    // Clearing comes before the test, so a snapshot of an empty slot also empties the slot in the
    // level.
    slot.ClearSlot();
    if (!saved.filled || saved.gizmitName.empty()) return;

    engine::World& world = base.GetWorld();
    const engine::SceneObject* copy =
        world.Spawn(Gizmit::GetByName(world, saved.gizmitName), slot.Seat().WorldPose());
    Gizmit* gizmit = copy ? copy->Get<Gizmit>() : nullptr;
    if (!gizmit) return engine::log::Warning("[SaveManager] Missing prefab for '{}'", saved.gizmitName);

    gizmit->SetOwner(&base, OwnerOf(saved));
    slot.AssignGizmit(gizmit);
    gizmit->RefreshUI();
    slot.storedCash = saved.storedCash;
    slot.UpdateUI();
}

std::vector<SavedBaseData> SaveAll(const BaseList& bases) {
    std::vector<SavedBaseData> snapshots;
    for (const auto& base : bases) snapshots.push_back(SaveManager::SaveBase(base.Get()));
    return snapshots;
}

void RestoreAll(const BaseList& bases, const std::vector<SavedBaseData>& snapshots, const char* side) {
    // The lists may differ in length: with three bases and two snapshots the third base is left as
    // it is, and a new record restores nothing.
    for (std::size_t i = 0; i < std::min(bases.size(), snapshots.size()); ++i) {
        engine::log::Info("[SaveManager] Restoring {} base {}", side, i);
        SaveManager::RestoreBase(bases[i].Get(), snapshots[i]);
    }
}

}  // namespace

void SaveManager::SetBases(SharedBaseList players, SharedBaseList enemies) {
    // The store shares these lists with the level, so bases added there later are saved too.
    // Neither pointer may be null, since saving and loading dereference both.
    playerBases = std::move(players);
    enemyBases = std::move(enemies);
}

void SaveManager::LoadGame() {
    LoadMeta();
    RestoreAll(*playerBases, UserCurrentSave.playerBases, "player");
    RestoreAll(*enemyBases, UserCurrentSave.enemyBases, "enemy");
}

void SaveManager::PruneDestroyedBases() {
    // A reference to a destroyed base compares equal to an empty one, which is what gets erased
    // here. The level sees the shorter list as well.
    std::erase(*playerBases, engine::Ref<BaseController>{});
    std::erase(*enemyBases, engine::Ref<BaseController>{});
}

void SaveManager::TakeSnapshots() {
    UserCurrentSave.playerBases = SaveAll(*playerBases);
    UserCurrentSave.enemyBases = SaveAll(*enemyBases);
}

SavedBaseData SaveManager::SaveBase(const BaseController* base) {
    SavedBaseData saved;
    if (!base) return saved;
    for (const auto& slot : base->slots) saved.slots.push_back(SaveSlot(slot.Get()));
    const BaseLockController* lock = LockOf(*base);
    saved.isLocked = lock && lock->isLocked;
    // `isLocked` can be true only if a lock was found, so the pointer is valid where it is read.
    saved.remainingLockTime = saved.isLocked ? lock->lockTimer : 0;
    return saved;
}

void SaveManager::RestoreBase(BaseController* base, const SavedBaseData& data) {
    if (!base) return engine::log::Warning("[SaveManager] There is no base to restore into.");
    for (std::size_t i = 0; i < std::min(base->slots.size(), data.slots.size()); ++i) {
        if (base->slots[i]) RestoreSlot(*base, *base->slots[i], data.slots[i]);
    }
    // An unlocked snapshot is applied too, with a time of 0, so that it can replace the lock state
    // the level began with.
    if (BaseLockController* lock = LockOf(*base))
        lock->ApplyLoadedState(data.isLocked, data.remainingLockTime);
}

}  // namespace game
