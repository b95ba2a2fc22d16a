#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// A "coming soon" countdown. It starts at a random time whenever its scene does, and stops at the minimum.
class FakeRandomTimer final : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;
    int maxHours = 23, maxMinutes = 45, maxSeconds = 0;
    int minHours = 5, minMinutes = 40, minSeconds = 0;
    float timerSpeed = 1;  ///< Seconds taken off by each tick.

    /// One tick. It runs once in every second of game time.
    void UpdateTimer();
    void UpdateTimerText();

private:
    void OnStart() override;

    double currentTime = 0;  ///< Seconds.
    double minTime = 0;      ///< Seconds.
};

}  // namespace game
