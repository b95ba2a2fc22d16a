#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Random;
class SceneObject;
class World;
struct Time;

/// One behaviour of a scene object. Override the moments you need; the others cost nothing.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    World& GetWorld() const;
    const Time& GetTime() const;
    Random& GetRandom() const;

    /// The component's own switch, whatever the state of its object.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs `routine` at once up to its first wait. It stops when this object is deactivated or
    /// destroyed, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `function` after `seconds` of game time, active or not, unless this component is gone.
    void CallAfter(std::string name, float seconds, std::function<void()> function);
    void CallEvery(std::string name, float firstAfter, float period, std::function<void()> function);
    void CancelCalls(std::string_view name);
    bool IsCallPending(std::string_view name) const;

protected:
    Component() = default;  ///< Object() is not yet available to a constructor.

private:
    friend class SceneObject;
    friend class World;

    /// Once, when the object first becomes active. What becomes active together is all created, in
    /// hierarchy order, before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, on the first frame after being enabled, before any step.
    virtual void OnStart() {}
    virtual void OnFixedUpdate(float /*dt*/) { steps.fixedUpdate = false; }
    virtual void OnUpdate(float /*dt*/) { steps.update = false; }
    /// After all movement and animation of the frame.
    virtual void OnLateUpdate(float /*dt*/) { steps.lateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    void CreateIfDue();
    void EnableIfDue();
    void DisableIfDue();

    /// The steps this component takes part in. A step that is not overridden signs off at its first call.
    struct Steps {
        bool fixedUpdate = true;
        bool update = true;
        bool lateUpdate = true;
    };

    /// Stands for a class of component: each has its own address.
    template <class T>
    static constexpr char kKindOf = 0;

    SceneObject* object = nullptr;
    const char* kind = nullptr;  ///< The class it was made as.
    std::vector<RoutineHandle> routines;
    Steps steps;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
};

}  // namespace engine
