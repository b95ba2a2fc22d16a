/*
 * Drives one creature through its states: free on a lane, on its way home after Buy, seated in a
 * slot, or carried in a hand. Each frame OnUpdate runs the walk that the state calls for, then the
 * countdown, then turns the labels with the camera. Buy hands movement to the navigation agent,
 * whereas a lane walk sets the position directly and a carrier moves it as a child object. Objects
 * are reused through the pool, so links, owner and timer must be reset before a new life begins.
 */
#include "game/gizmits/Gizmit.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/gizmits/GizmitSpawner.h"
#include "game/sound/AudioManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLaneEndDistance = 0.05f;  ///< Metres.

}  // namespace

Gizmit* SpawnFromPool(World& world, const GizmitType& type, const Pose& pose, GizmitSpawner* spawner) {
    SceneObject* object = world.Use<Pool>().Spawn(type.prefab, pose);
    Gizmit* gizmit = object ? object->Get<Gizmit>() : nullptr;
    if (gizmit) gizmit->InitFromType(type, spawner);
    return gizmit;
}

Template Gizmit::GetByName(World& world, std::string_view name) {
    if (name.empty()) return {};
    for (const GizmitSpawner* lane : world.FindAll<GizmitSpawner>(Search::IncludeInactive)) {
        for (const GizmitType& type : lane->gizmitTypes) {
            if (type.displayName == name) return type.prefab;
        }
    }
    log::Warning(
        "[Gizmit] GetByName could not find a prefab for '{}'. "
        "Add that type to a GizmitSpawner in the scene (can be inactive).",
        name);
    return {};
}

std::string Gizmit::FormatMoney(float value) {
    return text::Compact(value);
}

void Gizmit::OnCreate() {
    agent = Object().Get<NavAgent>();
    if (!animator) animator = Object().GetInChildren<Animator>();
    DisableAgent();
    if (gizmitName.empty()) gizmitName = displayName;
    SetWalkAnimation(false);
}

void Gizmit::OnUpdate(float dt) {
    if (state == GizmitState::GoingToBase) {
        WalkHome();
    } else if (IsWalkingLane()) {
        WalkLane(dt);
    }
    CountDown(dt);
    TurnLabels();
}

void Gizmit::InitFromType(const GizmitType& type, GizmitSpawner* spawnerRef) {
    CopyValuesOf(type);
    // Must come before the spawner is set, since it clears that link. UpdateUI follows last, to
    // show the new values.
    ForgetPastLife();
    spawner = spawnerRef;
    UpdateUI();
}

void Gizmit::CopyValuesOf(const GizmitType& type) {
    displayName = type.displayName;
    rarity = type.rarity;
    visibilityTime = type.visibilityTime;
    productionPerSecond = type.productionPerSecond;
    sellPrice = type.sellPrice;
}

void Gizmit::ForgetPastLife() {
    SetOwner(nullptr, OwnerType::None);
    state = GizmitState::FreeMoving;
    spawner = nullptr;
    currentBase = nullptr;
    assignedSlot = nullptr;
    currentSlot = nullptr;
    freeMoveTarget = nullptr;
    usingFreeMove = false;
    SetWalkAnimation(false);
    // A timer left from the past life would otherwise count on and call its old listener.
    StopVisibilityTimer();
}

void Gizmit::Despawn() {
    if (spawner) {
        spawner->OnGizmitRemoved(this);
    } else {
        Object().Destroy();
    }
}

// Walking.

void Gizmit::StartFreeMove(SceneObject* endPoint, float speed) {
    freeMoveTarget = endPoint;
    usingFreeMove = true;
    freeMoveSpeed = speed;
    state = GizmitState::FreeMoving;
    DisableAgent();
    SetWalkAnimation(true);
}

void Gizmit::WalkLane(float dt) {
    // OnUpdate calls this only while IsWalkingLane holds, so the target is set.
    const Vec3 end = freeMoveTarget->Position();
    Object().SetPosition(MoveTowards(Object().Position(), end, freeMoveSpeed * dt));
    if (glm::distance(Object().Position(), end) > kLaneEndDistance) return;

    usingFreeMove = false;
    SetWalkAnimation(false);
    // Only one that nobody owns and no base holds leaves here; any other stays standing at the
    // lane's end.
    if (owner == OwnerType::None && !currentBase) Despawn();
}

void Gizmit::Buy(OwnerType newOwner, BaseController* targetBase) {
    SetOwner(targetBase, newOwner);
    usingFreeMove = false;
    if (agent && targetBase) {
        // The agent is enabled before it is given a destination, and isStopped is cleared because
        // WalkHome leaves it set at the end of an earlier trip.
        agent->SetEnabled(true);
        agent->isStopped = false;
        agent->SetDestination(targetBase->EntryPosition());
    }
    state = GizmitState::GoingToBase;
    SetWalkAnimation(true);
    PlayVoice();
}

void Gizmit::WalkHome() {
    // While the path is still being worked out, the remaining distance says nothing reliable and
    // could pass for an arrival, so the check waits.
    if (!agent || !agent->IsEnabled() || agent->IsPathPending()) return;
    if (agent->RemainingDistance() > baseStopDistance) return;

    agent->isStopped = true;
    DisableAgent();
    SetWalkAnimation(false);
    // Without a reserved slot it stays where it stopped, still GoingToBase, and the disabled agent
    // makes later calls return at the first check.
    if (!assignedSlot) return;
    assignedSlot->AssignGizmit(this);
    state = GizmitState::InBaseSlot;
}

void Gizmit::StopAgent() {
    if (!agent || !agent->IsOnNavMesh()) return;
    agent->isStopped = true;
    DisableAgent();
}

void Gizmit::DisableAgent() {
    if (agent) agent->SetEnabled(false);
}

void Gizmit::SetWalkAnimation(bool walking) {
    if (animator && !moveBoolName.empty()) animator->SetBool(moveBoolName, walking);
}

// Changing hands.

void Gizmit::Steal(SceneObject& carrier, OwnerType newOwner, BaseController* newHomeBase) {
    SetOwner(newHomeBase, newOwner);
    currentBase = nullptr;
    usingFreeMove = false;
    StopAgent();
    // StopAgent returns early for an agent that is off the mesh, so this switches it off in that
    // case too.
    DisableAgent();
    HangFrom(carrier);
    PlayVoice();
}

void Gizmit::OnPickedUp(SceneObject& hand) {
    // The slot is reached through currentSlot, so it must be cleared before the link is dropped.
    if (currentSlot) currentSlot->ClearSlotVisualOnly();
    currentSlot = nullptr;
    StopAgent();
    HangFrom(hand);
}

void Gizmit::HangFrom(SceneObject& hand) {
    // Local values count from the parent, so the parent is set first; zero then puts the creature
    // exactly at the hand.
    Object().SetParent(&hand);
    Object().SetLocalPosition(kZero);
    Object().SetLocalRotation(kNoRotation);
    state = GizmitState::Carried;
    SetWalkAnimation(false);
}

void Gizmit::OnPlacedInSlot(BaseSlot& slot) {
    currentSlot = slot;
    state = GizmitState::InBaseSlot;
    slot.AssignGizmit(this);
    StopAgent();
    SetWalkAnimation(false);
}

void Gizmit::OnSlotted(BaseController* bc) {
    currentBase = bc;
    state = GizmitState::InBaseSlot;
    DisableAgent();
    SetWalkAnimation(false);
}

void Gizmit::SetOwner(BaseController* newBase, OwnerType newOwner) {
    homeBase = newBase;
    owner = newOwner;
}

void Gizmit::PlayVoice() const {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXGizmit(gizmitName);
}

// The countdown.

void Gizmit::StartVisibilityTimer(float seconds, Callback<> onExpired) {
    if (IsClaimed()) return StopVisibilityTimer();
    // Zero or less expires at once, within this call, after any earlier timer has been dropped.
    if (seconds <= 0) {
        StopVisibilityTimer();
        return onExpired();
    }
    visibilityExpired = std::move(onExpired);
    visibilityRemaining = seconds;
    visibilityActive = true;
    ShowCountdown();
}

void Gizmit::StopVisibilityTimer() {
    visibilityExpired = {};
    visibilityRemaining = 0;
    visibilityActive = false;
    ShowCountdown();
}

void Gizmit::CountDown(float dt) {
    if (!visibilityActive) return;
    // One that was bought or picked up during the countdown loses its timer, and the listener is
    // not called.
    if (IsClaimed()) return StopVisibilityTimer();

    visibilityRemaining = std::max(visibilityRemaining - dt, 0.0f);
    if (visibilityRemaining > 0) return ShowCountdown();

    // Moved out first because StopVisibilityTimer clears the member. The call comes last, so a
    // listener that starts a new timer does not have it wiped here.
    const Callback<> expired = std::move(visibilityExpired);
    StopVisibilityTimer();
    expired();
}

// Labels.

void Gizmit::ShowCountdown() {
    if (!timetovisible) return;
    SetActive(timetovisible, visibilityActive);
    timetovisible->SetText(text::Fixed(visibilityRemaining) + "s");
}

void Gizmit::UpdateUI() {
    if (nameText) nameText->SetText(displayName);
    ShowCountdown();
    if (incomeText) incomeText->SetText("$" + FormatMoney(static_cast<float>(productionPerSecond)) + "/s");
}

void Gizmit::TurnLabels() {
    if (!nameText && !timetovisible && !incomeText) return;
    if (!cam) cam = Camera::Main(GetWorld());
    if (!cam) return;
    SceneObject& labels = nameText ? *nameText->Object().Parent() : Object();
    // Takes the camera's own direction, not the direction towards the camera, so the labels lie
    // parallel to the screen wherever the creature stands.
    labels.SetRotation(LookRotation(cam->Object().Forward()));
}

}  // namespace game
