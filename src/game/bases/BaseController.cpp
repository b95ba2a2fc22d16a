/*
 * Collects the slots of one base and hands out free ones to gizmits. The list is built on
 * creation, and its order decides which slot is taken first. Finding a slot changes nothing,
 * reserving marks it as filled, and the two placing methods pass the gizmit to the slot.
 */
#include "game/bases/BaseController.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseSlot.h"

namespace game {

void BaseController::OnCreate() {
    // Emptied first, so that running this again would not list a slot twice.
    slots.clear();
    for (BaseSlot* slot : Object().GetAllInChildren<BaseSlot>()) {
        slot->myBase = this;
        slots.emplace_back(slot);
    }
}

void BaseController::OnStart() {
    // The player's sign keeps its text until someone calls SetBaseName.
    if (IsEnemyBase()) SetBaseName(enemyName);
}

Gizmit::OwnerType BaseController::GizmitOwner() const {
    return IsEnemyBase() ? Gizmit::OwnerType::Enemy : Gizmit::OwnerType::Player;
}

engine::Vec3 BaseController::EntryPosition() const {
    return (entryPoint ? *entryPoint : Object()).Position();
}

BaseSlot* BaseController::FindNearestEmptySlot() const {
    for (const auto& slot : slots) {
        // Skips references whose slot is gone. With the first slot filled and the second free, the
        // second is returned.
        if (slot && !slot->isFilled) return slot.Get();
    }
    return nullptr;
}

BaseSlot* BaseController::ReserveFreeSlot() {
    BaseSlot* slot = FindNearestEmptySlot();
    if (slot) slot->isFilled = true;
    return slot;
}

void BaseController::AutoPlaceGizmitInEmptySlot(Gizmit& gizmit) {
    BaseSlot* slot = FindNearestEmptySlot();
    if (!slot) return engine::log::Info("[BaseController] No empty slot found to place the Gizmit.");
    // Unlike AssignSlot, this neither moves the gizmit nor calls its OnSlotted.
    slot->AssignGizmit(&gizmit);
    engine::log::Info("[BaseController] Gizmit {} placed in an empty slot.", gizmit.displayName);
}

bool BaseController::AssignSlot(Gizmit& gizmit) {
    BaseSlot* slot = FindNearestEmptySlot();
    if (!slot) return false;
    slot->AssignGizmit(&gizmit);
    gizmit.Object().SetParent(&Object());
    // The gizmit's parent is the base and not the slot, so the slot's position has to be copied.
    gizmit.Object().SetPosition(slot->Object().Position());
    gizmit.OnSlotted(this);
    return true;
}

void BaseController::SetBaseName(std::string_view newName) {
    if (baseNameText) baseNameText->SetText(newName);
}

void BaseController::OnSlotCashCollected(float amount, const BaseSlot& slot) const {
    engine::log::Info("Collected {} from slot {}", amount, slot.Object().name);
}

void BaseController::OnSlotSold(const BaseSlot& slot, const Gizmit& gizmit, float amount) const {
    engine::log::Info("[{}] Sold {} from {} for {}", Object().name, gizmit.displayName, slot.Object().name,
                      amount);
}

}  // namespace game
