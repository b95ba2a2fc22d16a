#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

/// Runs the routines and delayed calls of a world, in the order they were started.
class Scheduler {
public:
    struct Call {
        Ref<const Tracked> owner;
        std::string name;
        double dueTime = 0;
        float period = 0;  ///< Seconds between repeats; 0 for a single call.
        std::function<void()> function;
    };

    explicit Scheduler(const Time& time) : time(time) {}

    /// Takes a routine without running it yet.
    RunningRoutine& Adopt(Routine routine);

    void Schedule(Call call);
    void Cancel(const Tracked& owner, std::string_view name);
    bool IsPending(const Tracked& owner, std::string_view name) const;

    void RunDue();

private:
    const Time& time;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<Call>> calls;
};

}  // namespace engine
