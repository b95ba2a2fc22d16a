#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// `co_await Seconds{2}` resumes after that much game time, and never in the same frame.
struct Seconds {
    float seconds;
};

/// `co_await NextFrame{}` resumes in the next frame, also while game time stands still.
struct NextFrame {};

/// A timed routine, which does nothing until Component::StartRoutine takes it. Stopping one runs the
/// destructors of its locals, so a guard can undo what must not outlive it.
/// Take parameters by value (a Ref for other objects): they must survive the waits.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float waitSeconds = 0;

        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds wait) {
            waitSeconds = wait.seconds;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() { Discard(); }

private:
    friend class RunningRoutine;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    void Discard() {
        if (coroutine) std::exchange(coroutine, nullptr).destroy();
    }

    Coroutine coroutine;
};

struct Time;

/// A routine that has been started.
class RunningRoutine final : public Tracked {
public:
    explicit RunningRoutine(Routine routine) : routine(std::move(routine)) {}

    /// Runs up to the next wait, when the present wait is over.
    void ResumeIfDue(const Time& time);
    void Stop();
    bool IsOver() const { return stopped; }

private:
    Routine routine;
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
    bool executing = false;
    bool stopped = false;
};

/// Names a started routine. It is harmless when empty and after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine) : routine(routine) {}

    bool IsRunning() const { return routine && !routine->IsOver(); }

    /// A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (routine) routine->Stop();
    }

private:
    Ref<RunningRoutine> routine;
};

}  // namespace engine
