#include "game/gizmits/GizmitLook.h"

#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGrowthRate = 12;   ///< Per second.
constexpr float kStackRise = 0.8f;  ///< Of a figure's height: the next one sits on its head, not its ears.

// In metres.
constexpr float kLabelsAboveHead = 0.9f;
constexpr float kLabelsAtHome = 3.1f;  ///< Above the feet.
constexpr float kReadingDistance = 3.5f;

bool IsPlayerNear(Vec3 point) {
    const auto& level = GameManager::Instance;
    if (!level || !level->playerActionMaster) return false;
    return glm::distance(level->playerActionMaster->Object().Position(), point) < kReadingDistance;
}

}  // namespace

void GizmitLook::OnCreate() {
    gizmit = Object().Get<Gizmit>();
}

void GizmitLook::OnLateUpdate(float dt) {
    if (!gizmit || !figure) return;
    const bool carried = IsCarried();
    PlaceLabels();
    size = Lerp(size, carried ? carriedScale : 1.0f, kGrowthRate * dt);
    figure->SetLocalScale(size);
    figure->SetLocalPosition(carried ? kUp * HeightInStack() : kZero);
    if (gizmit->IsWalkingLane()) FaceLaneEnd();
}

void GizmitLook::PlaceLabels() const {
    if (!labels) return;
    const bool atHome = gizmit->currentSlot && gizmit->owner == Gizmit::OwnerType::Player;
    labels->SetActive(atHome ? IsPlayerNear(Object().Position()) : !IsCarried());
    labels->SetLocalPosition(kUp * (atHome ? kLabelsAtHome : height + kLabelsAboveHead));
}

bool GizmitLook::IsCarried() const {
    return gizmit && gizmit->state == Gizmit::GizmitState::Carried;
}

float GizmitLook::HeightInStack() const {
    float below = 0;
    for (const auto& sibling : Object().Parent()->Children()) {
        const auto* look = sibling->Get<GizmitLook>();
        if (look == this) break;
        if (look && look->IsCarried()) below += look->height * look->carriedScale * kStackRise;
    }
    return below;
}

/// One that was dropped takes up its walk again, and would slide there in the pose it was carried in.
void GizmitLook::FaceLaneEnd() {
    Object().SetRotation(LookRotation(Flattened(gizmit->freeMoveTarget->Position() - Object().Position())));
    gizmit->SetWalkAnimation(true);
}

}  // namespace game
