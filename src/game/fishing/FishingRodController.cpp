/*
 * Shows and hides rods and their lines, finds the line's end and triggers the cast, looking up the
 * equipped rod from the save record whenever one is needed, so a changed key takes effect without
 * any notice here.
 */
#include "game/fishing/FishingRodController.h"

#include "engine/animation/Animator.h"
#include "game/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

SceneObject* FirstChildOf(const SceneObject* object) {
    return object ? object->Child(0) : nullptr;
}

}  // namespace

void FishingRodController::OnStart() {
    parentAnimator = Object().Get<Animator>();
}

int FishingRodController::EquippedId() const {
    const int key = CurrentSave().fishingrodKey;
    // With three rods, key 3 stays 3, while 0 and 4 both become 1. An empty list also gives 1, so
    // EquippedRod checks for that before it indexes.
    return key >= 1 && key <= std::ssize(fishingRodObject) ? key : 1;
}

SceneObject* FishingRodController::EquippedRod() const {
    return fishingRodObject.empty() ? nullptr : fishingRodObject[EquippedId() - 1].Get();
}

void FishingRodController::Equip(bool value) {
    if (SceneObject* rod = EquippedRod()) rod->SetActive(value);
}

void FishingRodController::Cast() {
    if (parentAnimator) parentAnimator->SetTrigger("FishingCast");
}

void FishingRodController::ShowLine(bool shown) {
    if (SceneObject* line = FirstChildOf(EquippedRod())) line->SetActive(shown);
}

SceneObject* FishingRodController::GetSpawnPoint() const {
    // FirstChildOf passes null along, so a missing rod or line needs no check here.
    return FirstChildOf(FirstChildOf(EquippedRod()));
}

void FishingRodController::StowAll() {
    for (const auto& rod : fishingRodObject) {
        SetActive(rod, false);
        if (SceneObject* line = FirstChildOf(rod.Get())) line->SetActive(false);
    }
}

}  // namespace game
