/*
 * Draws a random start between the two configured times, then takes timerSpeed off at each tick
 * and rests at the minimum.
 */
#include "game/menus/FakeRandomTimer.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

double SecondsIn(double hours, double minutes, double seconds) {
    return (hours * 60 + minutes) * 60 + seconds;
}

}  // namespace

void FakeRandomTimer::OnStart() {
    minTime = SecondsIn(minHours, minMinutes, minSeconds);
    const double maxTime = SecondsIn(maxHours, maxMinutes, maxSeconds);
    // With the defaults, maxTime is 85500 and minTime 20400, so up to 65100 seconds come off.
    currentTime = maxTime - GetRandom().Range(0, static_cast<float>(maxTime - minTime));
    UpdateTimerText();
    CallEvery("UpdateTimer", 1, 1, [this] {
        // A tick that comes while the component is off is dropped, which pauses the countdown.
        if (IsActiveAndEnabled()) UpdateTimer();
    });
}

void FakeRandomTimer::UpdateTimer() {
    if (currentTime <= minTime) return;
    currentTime = std::max(currentTime - timerSpeed, minTime);
    UpdateTimerText();
}

void FakeRandomTimer::UpdateTimerText() {
    if (timerText) timerText->SetText(engine::text::Clock(currentTime) + "\nCOMING SOON...");
}

}  // namespace game
