/*
 * Plays a progress display driven by elapsed time alone, not by any real loading. Enabling and
 * starting both lead to Begin, with hasRun keeping the first enabling from starting it early. The
 * Progress routine then fills the bar, holds it at full for a moment, and either completes the
 * switch of scene or turns its object off.
 */
#include "game/level/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

constexpr float kSecondsAtFull = 0.3f;
constexpr double kMostDots = 3;

}  // namespace

void LoadingScreen::OnEnable() {
    // The first run waits for the first frame, when the rest of the scene has been created too.
    if (hasRun) Begin();
}

void LoadingScreen::OnStart() {
    Begin();
}

void LoadingScreen::Begin() {
    hasRun = true;
    engine::log::Info("{}", engine::text::Bool(CurrentSave().isTutotial));
    StartLoading();
}

void LoadingScreen::StartLoading() {
    SetActive(loadingPanel, true);
    ShowFraction(0);
    // Ends a routine still running from an earlier call, so that two of them do not write to the
    // same bar.
    progress.Stop();
    progress = StartRoutine(Progress());
}

engine::Routine LoadingScreen::Progress() {
    // A fakeLoadTime of zero or less skips the loop, so the division below never has a zero
    // divisor.
    for (float elapsed = 0; elapsed < fakeLoadTime;) {
        elapsed += GetTime().delta;
        ShowFraction(std::min(elapsed / fakeLoadTime, 1.0f));
        // Cycles through one, two and three dots, a second each: at 7.5 seconds the remainder is
        // 1.5, cut to 1, which gives two dots.
        const auto dots = static_cast<std::size_t>(std::fmod(GetTime().now, kMostDots)) + 1;
        if (loadingText) loadingText->SetText("Loading" + std::string(dots, '.'));
        co_await engine::NextFrame{};
    }
    // Needed when the loop was skipped; otherwise its last pass has already reached 1.
    ShowFraction(1);
    co_await engine::Seconds{kSecondsAtFull};
    if (allowswitch) {
        LoadingComplete();
    } else {
        Object().SetActive(false);
    }
}

void LoadingScreen::ShowFraction(float fraction) const {
    if (fillBar) fillBar->fillAmount = fraction;
    if (percentText) percentText->SetText(fmt::format("{}%", engine::text::RoundHalfEven(fraction * 100)));
}

void LoadingScreen::LoadingComplete() {
    engine::log::Info("Loading Completed!");
    onLeavingScene.Raise();
    GetWorld().LoadSceneInBackground(CurrentSave().scenename.value_or(""));
}

}  // namespace game
