/*
 * Runs a timed meter: StartBar arms it, AddTap raises the value, and updates drain it until Finish
 * hides the bar and hands the normalized fill to the listener.
 */
#include "game/fishing/TapFillBar.h"

#include "engine/ui/Image.h"

namespace game {

void TapFillBar::StartBar(float duration, engine::Callback<float> onFinished) {
    onFinish = std::move(onFinished);
    timeLeft = duration;
    SetRunning(true);
    SetValue(0);
}

void TapFillBar::AddTap() {
    if (running) SetValue(value + addPerTap);
}

void TapFillBar::StopBar() {
    SetRunning(false);
}

void TapFillBar::SetValue(float v) {
    value = std::max(std::min(v, maxValue), 0.0f);
    if (fillImage) fillImage->fillAmount = NormalizedValue();
}

float TapFillBar::NormalizedValue() const {
    // A maximum of zero or less gives 0 instead of being divided by.
    return maxValue > 0 ? engine::Clamp01(value / maxValue) : 0;
}

void TapFillBar::OnUpdate(float dt) {
    if (!running) return;
    // Checked before the drain, so a bar that taps have filled reports 1 rather than slightly
    // less.
    if (value >= maxValue) return Finish();
    SetValue(value - decayPerSecond * dt);
    timeLeft -= dt;
    if (timeLeft <= 0) Finish();
}

void TapFillBar::Finish() {
    SetRunning(false);
    const auto report = onFinish;  // A copy, since the listener may start the bar again.
    report(NormalizedValue());
}

void TapFillBar::SetRunning(bool on) {
    running = on;
    (barRoot ? *barRoot : Object()).SetActive(on);
}

}  // namespace game
