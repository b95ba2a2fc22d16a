#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/NumberText.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"

namespace game {

/// A clock that runs on the device's local time. Of each kind `Clock`, the first one of a run stays and any
/// later one destroys its object.
template <class Clock>
class DailyRewardsCore : public engine::Component {
public:
    static inline engine::Ref<Clock> _instance;

    bool isSingleton = true;  ///< Its object survives scene loads.

    // For a time source that can fail, which the device's clock cannot.
    std::string errorMessage;
    bool isErrorConnect = false;
    int maxRetries = 3;

    engine::DateTime now;
    /// Once, when the clock has started: whether that failed, and why.
    engine::Event<bool, const std::string&> onInitialize;
    bool isInitialized = false;

    /// Moves `now` on by this frame's real time.
    virtual void TickTime() {
        if (isInitialized) now = now.Plus(GetTime().unscaledDelta);
    }

    /// "HH:MM:SS" for `span` seconds. Whole days are dropped.
    static std::string GetFormattedTime(double span) { return engine::text::Clock(span); }

protected:
    void TakeLocalTime() { now = GetWorld().template Service<engine::WallClock>().Now(); }

    void OnAppPause(bool paused) override {
        if (!paused) TakeLocalTime();
    }

private:
    void OnCreate() override {
        if (_instance) return Object().Destroy();
        if (isSingleton) Object().KeepAcrossScenes();
        _instance = static_cast<Clock*>(this);
    }
};

}  // namespace game
