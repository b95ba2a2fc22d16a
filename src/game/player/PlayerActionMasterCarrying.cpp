/*
 * Moves gizmits into and out of the player's hands. `carriedGizmits` holds them in order and
 * `carryOriginSlots` remembers the slot each came from, so both must change together: `Carry` adds
 * to both, `ReleaseFirst` and `ReleaseAll` take from both. The carry pose follows from whether the
 * list is empty, so `RefreshCarryPose` has to run once the list has changed. Gizmits leave by
 * being placed, returned, sold, dropped or sent back to the pool.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PoseLayers.h"
#include "game/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

// How a dropped gizmit finds its place, in metres.
constexpr float kScatterRadius = 0.6f;
constexpr float kProbeHeight = 2;
// From 2 m above the drop point the ray ends 3 m below it.
constexpr float kProbeLength = 5;
constexpr float kGroundClearance = 0.05f;

/// Heads and the tops of invisible walls are no ground to land on.
constexpr LayerMask kGround =
    ~LayerMask{layers::kPlayer, layers::kEnemy, layers::kGizmit, layers::kBarrier, layers::kCameraSolid};

}  // namespace

Gizmit* PlayerActionMaster::carriedGizmit() const {
    // Null also when the first entry's gizmit is gone, so `IsCarrying` can be false while the list
    // still has entries.
    return carriedGizmits.empty() ? nullptr : carriedGizmits.front().Get();
}

std::int32_t PlayerActionMaster::GetNextCarriedSellPrice() const {
    return IsCarrying() ? carriedGizmit()->sellPrice : 0;
}

std::int32_t PlayerActionMaster::GetCarriedSellValue() const {
    std::int32_t total = 0;
    for (const auto& gizmit : carriedGizmits) {
        if (gizmit) total = SaturatingAdd(total, gizmit->sellPrice);
    }
    return total;
}

void PlayerActionMaster::RefreshCarryCapacityFromSave() {
    // A saved 0 or less still leaves room for one.
    carryCapacity = std::max(CurrentSave().playercapacity, 1);
}

// Taking.

void PlayerActionMaster::RegisterCarriedGizmit(Gizmit* gizmit) {
    if (!gizmit) return;
    if (!CanCarryMore()) return ShowNotice(kCarryLimitNotice);
    // Recorded without an origin, so `TryReturnCarriedToLastSlot` will refuse this one.
    Carry(*gizmit, nullptr);
}

void PlayerActionMaster::TryPickUp() {
    log::Info("[PlayerActionMaster] TryPickUp called");
    if (!CanCarryMore()) return ShowNotice(kCarryLimitNotice);
    Gizmit* target = GetNearestGizmitInSlot();
    if (!target) return log::Warning("[PlayerActionMaster] No gizmit found near player.");
    BaseSlot* slot = target->currentSlot.Get();
    if (!slot) return log::Warning("[PlayerActionMaster] Target has no currentSlot.");

    const bool stealing = IsInEnemyBase(*slot);
    // The refusals come before the first change, so a blocked pick-up leaves slot and gizmit as
    // they were.
    if (stealing && !(GameManager::Instance && GameManager::Instance->GetPlayerBaseWithFreeSlot())) {
        log::Info("[PlayerActionMaster] Steal blocked: no empty player slot.");
        return ShowNotice("No empty slot at your base!");
    }

    target->StopAgent();
    log::Info("[PlayerActionMaster] Picking gizmit {} from slot {}", target->displayName,
              slot->Object().name);
    // Cash of 40 goes to the player from an own slot and is forfeited when stealing; either way
    // the slot ends at 0.
    if (!stealing && slot->storedCash > 0) PayPlayer(slot->storedCash);
    slot->storedCash = 0;
    slot->ClearSlotVisualOnly();
    target->OnPickedUp(gizmitHoldPoint ? *gizmitHoldPoint : Object());
    Carry(*target, slot);
    OnPlayerPickedGizmit.Raise();
}

void PlayerActionMaster::Carry(Gizmit& gizmit, BaseSlot* origin) {
    carriedGizmits.emplace_back(gizmit);
    carryOriginSlots[&gizmit] = origin;
    RefreshCarryPose();
    if (animator) DisableAllWeapons();
}

// Letting go.

void PlayerActionMaster::TryPlace() {
    bool placed = false;
    // Tests the list and not `IsCarrying`, so that an entry whose gizmit is gone is discarded and
    // the ones behind it still get their turn.
    while (!carriedGizmits.empty()) {
        BaseSlot* slot = FindNearestEmptySlot(GetWorld(), Object().Position());
        if (!slot) {
            log::Info("[PlayerActionMaster] No empty slot to place.");
            break;
        }
        if (IsInEnemyBase(*slot)) {
            log::Info("[PlayerActionMaster] Cannot place in enemy base slot.");
            break;
        }
        // Released only once a slot is certain; on either break above, the rest stays in hand.
        Gizmit* gizmit = ReleaseFirst();
        if (!gizmit) continue;
        gizmit->Object().SetParent(nullptr);
        gizmit->OnPlacedInSlot(*slot);
        placed = true;
    }
    RefreshCarryPose();
    if (placed) log::Info("[PlayerActionMaster] Placed carried gizmits into available slots.");
}

bool PlayerActionMaster::TryReturnCarriedToLastSlot() {
    // With empty hands this looks up null, which is never a key, and so ends in the refusal below.
    const auto origin = carryOriginSlots.find(carriedGizmit());
    if (origin == carryOriginSlots.end() || !origin->second || origin->second->isFilled) return false;
    BaseSlot& slot = *origin->second;
    ReleaseFirst()->OnPlacedInSlot(slot);
    RefreshCarryPose();
    SaveManager::Instance->SaveGame();
    return true;
}

bool PlayerActionMaster::SellOneCarriedGizmit() {
    if (carriedGizmits.empty()) return false;
    // Read before the release, after which the next gizmit is first. An entry whose gizmit is gone
    // sells for 0 but still returns true.
    const std::int32_t price = GetNextCarriedSellPrice();
    if (Gizmit* gizmit = ReleaseFirst()) {
        gizmit->StopAgent();
        GetWorld().Use<Pool>().Return(gizmit->Object());
    }
    RefreshCarryPose();
    PayPlayer(price);
    SaveManager::Instance->SaveGame();
    return true;
}

void PlayerActionMaster::DropCarriedGizmits(Vec3 dropOrigin) {
    if (carriedGizmits.empty()) return;
    for (const auto& gizmit : carriedGizmits) {
        if (gizmit) DropOnGround(*gizmit, dropOrigin);
    }
    ReleaseAll();
    OnPlayerDroppedGizmit.Raise();
}

void PlayerActionMaster::DropOnGround(Gizmit& gizmit, Vec3 dropOrigin) {
    gizmit.Object().SetParent(nullptr);
    const Vec2 scatter = GetRandom().InsideUnitCircle() * kScatterRadius;
    Vec3 place = dropOrigin + Vec3{scatter.x, 0, scatter.y};
    const auto ground =
        GetWorld().Use<Physics>().Raycast(place + kUp * kProbeHeight, -kUp, kProbeLength, kGround);
    // Ground at height 0 puts the gizmit at 0.05; with no hit it stays at the height of
    // `dropOrigin`.
    if (ground) place.y = ground->point.y + kGroundClearance;

    gizmit.Object().SetWorldPose({place, LookRotation(Flattened(gizmit.Object().Forward()))});
    // Without owner and slot it is passed over by `GetNearestGizmitInSlot` and open to the search
    // of `PlayerGizmitBuyer`.
    gizmit.SetOwner(nullptr, Gizmit::OwnerType::None);
    gizmit.currentSlot = nullptr;
    gizmit.StopAgent();
    gizmit.state = Gizmit::GizmitState::FreeMoving;
}

void PlayerActionMaster::DespwandCarriedGizmit() {
    for (const auto& gizmit : carriedGizmits) {
        if (gizmit) GetWorld().Use<Pool>().Return(gizmit->Object());
    }
    ReleaseAll();
}

/// Takes the first entry off the list, which must have one. None when that gizmit is gone.
Gizmit* PlayerActionMaster::ReleaseFirst() {
    // Fetched first, since erasing the entry loses the pointer that is also the key of its origin.
    Gizmit* gizmit = carriedGizmit();
    carriedGizmits.erase(carriedGizmits.begin());
    carryOriginSlots.erase(gizmit);
    return gizmit;
}

void PlayerActionMaster::ReleaseAll() {
    carriedGizmits.clear();
    carryOriginSlots.clear();
    RefreshCarryPose();
}

void PlayerActionMaster::RefreshCarryPose() {
    if (animator) animator->SetLayerWeight(pose::kCarry, carriedGizmits.empty() ? 0 : 1);
}

}  // namespace game
