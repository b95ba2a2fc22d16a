#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

void RunningRoutine::ResumeIfDue(const Time& time) {
    if (stopped || time.frame < wakeFrame || !time.HasReached(wakeTime)) return;

    executing = true;
    routine.coroutine.resume();
    executing = false;

    if (stopped || routine.coroutine.done()) return Stop();
    wakeTime = time.now + routine.coroutine.promise().waitSeconds;
    wakeFrame = time.frame + 1;
}

void RunningRoutine::Stop() {
    stopped = true;
    if (!executing) routine.Discard();
}

}  // namespace engine
