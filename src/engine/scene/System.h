#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// A part of the engine that works on a whole world at fixed points of the frame, listed here in order.
class System : public Tracked {
public:
    virtual ~System() = default;

    /// Input and other news from outside. Also runs while the application is paused.
    virtual void OnFrameBegin() {}
    /// Before the components' turn in each fixed step.
    virtual void OnFixedStepBegin() {}
    /// After the components' turn in each fixed step.
    virtual void OnFixedStep(float /*dt*/) {}
    /// After this frame's fixed steps, if any; the frame lies at `fraction` of the next one.
    virtual void OnFixedStepsDone(float /*fraction*/) {}
    /// After the per-frame steps, routines and delayed calls.
    virtual void OnTimers() {}
    /// Before the late steps.
    virtual void OnAnimate(float /*dt*/) {}
    /// Drawing and sound, which only read the scene. Also runs while the application is paused.
    virtual void OnPresent() {}

    virtual void OnAppFocus(bool /*focused*/) {}
};

}  // namespace engine
