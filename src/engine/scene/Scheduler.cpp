/*
 * Keeps routines and delayed calls and runs each due one once per RunDue. Cancelling just empties
 * a call's owner; RunDue skips such calls and erases them after its loop, so indices hold while a
 * callback cancels or schedules.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

RunningRoutine& Scheduler::Adopt(Routine routine) {
    return *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
}

void Scheduler::Schedule(Call call) {
    calls.push_back(std::make_unique<Call>(std::move(call)));
}

void Scheduler::Cancel(const Tracked& owner, std::string_view name) {
    for (const auto& call : calls) {
        if (call->owner == &owner && call->name == name) call->owner = nullptr;
    }
}

bool Scheduler::IsPending(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(calls,
                               [&](auto& call) { return call->owner == &owner && call->name == name; });
}

void Scheduler::RunDue() {
    // By index, because what runs may start more; those wait for the next frame.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(time);
    std::erase_if(routines, [](auto& routine) { return routine->IsOver(); });

    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = *calls[i];
        if (!call.owner || !time.HasReached(call.dueTime)) continue;
        // Counting from the old due time keeps the rhythm: due at 1.0 with period 0.5, a call run
        // at 1.1 is next due at 1.5, not 1.6. A single call loses its owner first, so it is not
        // pending inside its own function.
        call.dueTime += call.period;
        if (call.period <= 0) call.owner = nullptr;
        call.function();
    }
    std::erase_if(calls, [](auto& call) { return !call->owner; });
}

}  // namespace engine
