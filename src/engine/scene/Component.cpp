#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

World& Component::GetWorld() const {
    return object->GetWorld();
}

const Time& Component::GetTime() const {
    return GetWorld().GetTime();
}

Random& Component::GetRandom() const {
    return GetWorld().GetRandom();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    DisableIfDue();
    EnableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) return {};
    RunningRoutine& adopted = GetWorld().scheduler->Adopt(std::move(routine));
    const RoutineHandle handle{adopted};
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines.push_back(handle);
    adopted.ResumeIfDue(GetTime());
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> function) {
    CallEvery(std::move(name), seconds, 0, std::move(function));
}

void Component::CallEvery(std::string name, float firstAfter, float period, std::function<void()> function) {
    GetWorld().scheduler->Schedule(
        {*this, std::move(name), GetTime().now + firstAfter, period, std::move(function)});
}

void Component::CancelCalls(std::string_view name) {
    GetWorld().scheduler->Cancel(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return GetWorld().scheduler->IsPending(*this, name);
}

void Component::CreateIfDue() {
    if (created || !object->IsActiveInHierarchy() || object->IsBeingDestroyed()) return;
    created = true;
    OnCreate();
}

void Component::EnableIfDue() {
    if (running || !created || !enabled || !object->IsActiveInHierarchy() || object->IsBeingDestroyed())
        return;
    running = true;
    if (!started) GetWorld().awaitingStart.push_back(this);
    OnEnable();
}

void Component::DisableIfDue() {
    if (!object->IsActiveInHierarchy()) StopAllRoutines();
    if (!running || (enabled && object->IsActiveInHierarchy())) return;
    running = false;
    OnDisable();
}

}  // namespace engine
