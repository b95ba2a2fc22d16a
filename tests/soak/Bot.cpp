/*
 * Takes the bot from wherever it stands to the start of an errand. RunNextErrand draws one, Settle
 * presses its way out of whatever is open, Enter goes from scene to scene until the level is
 * reached, and ExpectFreeToPlay proves that the player can move before the errand runs. A press
 * may load a scene or quit the game, so the state is asked anew after each step. Settle, Enter and
 * ExpectFreeToPlay fail the test after a fixed number of tries.
 */
#include "soak/Bot.h"

#include <fmt/ranges.h>

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr int kMostPressesToSettle = 100;
constexpr int kMostStepsToLevel = 20;
constexpr float kHopSeconds = 0.6f;  ///< Of walking before the bot looks round again.
constexpr float kLoadingSeconds = 15;
constexpr std::string_view kKnockDown = "[PlayerHitReaction] Player hit by enemy";
constexpr std::string_view kWaveTouch = "Trigger hit by: Wave";

}  // namespace

void Bot::Begin(std::uint64_t botSeed) {
    // Comes before the referee is replaced, because a watched world holds a reference to it. Deeds
    // and diary are left alone and add up when a test begins more than once.
    Quit();
    dice = Random{botSeed};
    errandsLeft.clear();
    referee = {};
    seed = botSeed;
    Launch();
}

void Bot::Launch() {
    Boot();
    // A relaunch comes through here too with the same referee, so the home it last saw is compared
    // with the one in the next run.
    referee.Watch(GetWorld());
    FiddleFor(5);
    // The splash waits while the choices about ads are open, until they are answered.
    if (IsOnScreen("ConsentChoices")) PressWayOut();
}

void Bot::RunNextErrand() {
    // Errands are drawn without putting them back, so all thirteen come up once before any comes
    // up again.
    if (errandsLeft.empty()) errandsLeft = AllErrands();
    const auto drawn = errandsLeft.begin() + static_cast<std::ptrdiff_t>(dice.IndexIn(errandsLeft));
    // A copy, since the erase below invalidates the iterator.
    const Errand errand = *drawn;
    errandsLeft.erase(drawn);
    diary.push_back(fmt::format("{:.0f} s: {}", referee.SecondsWatched(), errand.name));

    Settle();
    if (errand.level) {
        Enter(errand.level);
    } else if (!IsInLevel()) {
        Enter(dice.Integer(0, 2) == 0 ? scenes::kDayLevel : scenes::kFishingLevel);
    }
    // FAIL and ASSERT leave only the function they stand in, so each step has to ask whether the
    // one before it failed.
    if (!HasFailure()) ExpectFreeToPlay();
    if (!HasFailure()) (this->*errand.run)();
}

// Finding the way out.

void Bot::Settle() {
    for (int presses = 0; presses < kMostPressesToSettle; ++presses) {
        // The last press may have been one that quits the game. The loop then goes on settling in
        // the relaunched one.
        if (GetWorld().IsQuitRequested()) Relaunch();
        if (IsAtRest() || HasFailure()) return;
        PressWayOut();
        RunFor(0.3f);
    }
    std::vector<std::string> names;
    for (const Control* control : GetWorld().Use<Ui>().ReachableControls()) {
        names.push_back(control->Object().name);
    }
    FAIL() << fmt::format("a dead end in {}, with {} in reach", GetWorld().SceneName(), names);
}

bool Bot::IsAtRest() const {
    const auto inReach = [&](const char* name) -> bool { return Driver().CanTouch(name); };
    if (IsInLevel()) return inReach("Stick") && inReach("BackToBase") && inReach("Pause");
    if (GetWorld().SceneName() == scenes::kMainMenu) return inReach("Play");
    // Any other scene is taken for a selection screen. One without both buttons would never be at
    // rest and would end as a dead end.
    return inReach("Next") && inReach("Back");
}

/// The topmost button that Escape stands for, or else Enter. It is tapped, as a player without keys must.
void Bot::PressWayOut() {
    WatchAnyVideo();
    const std::vector<Control*> controls = GetWorld().Use<Ui>().ReachableControls();
    // All controls are searched for Escape before any is tried for Enter, so a way to close wins
    // even over a confirming button that lies above it. Pause is passed over because it would open
    // a panel instead of closing one.
    for (const Key key : {Key::Escape, Key::Enter}) {
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            const auto* button = dynamic_cast<const Button*>(*control);
            if (!button || button->shortcut != key || button->Object().name == "Pause") continue;
            return Driver().Tap(button->Object());
        }
    }
    TryTap("CancelFishing");
}

void Bot::WatchAnyVideo() {
    if (!IsOnScreen("AdCountdown")) return;
    RunFor(dice.Integer(0, 4) == 0 ? 1 : 5.5f);
    if (ScreenShows("Reward earned")) deeds.insert("watch a video");
    TryTap("CloseAd");
}

/// With nothing open, time runs, the rivals move and so does the player, who may be knocked down meanwhile.
void Bot::ExpectFreeToPlay() {
    for (int tries = 0; tries < 10; ++tries) {
        Settle();
        if (!IsInLevel()) return;
        // Read before the walk, during which the game runs on and may stop.
        const bool running = GetWorld().GetTime().scale == 1 && !GameManager::Instance->PauseGame;
        const Ref<SceneObject> player = Hands().Object();
        const Vec3 before = player->Position();
        // The direction changes with each try, so a wall on one side does not pass for a
        // standstill.
        HoldKey(tries % 2 == 0 ? Key::W : Key::S, 0.1f);
        if (!player || (running && glm::distance(player->Position(), before) > 0.1f)) return;
        RunFor(0.5f);
    }
    FAIL() << "nothing is open, yet the game or the player stands still; time scale "
           << GetWorld().GetTime().scale << ", rivals held " << GameManager::Instance->PauseGame;
}

// Going places.

void Bot::Enter(const std::string& level) {
    for (int steps = 0; GetWorld().SceneName() != level && !HasFailure(); ++steps) {
        ASSERT_LT(steps, kMostStepsToLevel) << "no way from " << GetWorld().SceneName() << " to " << level;
        TakeNextStepTo(level);
        Settle();
    }
}

// Leaves at most one scene for each call, by the buttons that fit the current one, and Enter
// repeats it until the scene's name is right.
void Bot::TakeNextStepTo(const std::string& level) {
    const auto tapSoon = [&](const char* name) {
        return RunUntil([&] { return Driver().CanTouch(name); }, 3) && TryTap(name);
    };
    const Ref<SceneObject> scene = GetWorld().SceneRoot();
    bool leaving = false;
    if (IsInLevel()) {
        leaving = TryTap("Pause") && tapSoon("SwitchMode");
    } else if (scene->name == scenes::kMainMenu) {
        leaving = TryTap("Play") && tapSoon(level == scenes::kDayLevel ? "DayMode" : "FishingMode");
    } else {
        for (int turns = 0; turns < 6 && !IsOnScreen("Select"); ++turns) TryTap("Next");
        leaving = tapSoon("Select") && (scene->name == scenes::kWeaponSelection || tapSoon("StartMode"));
    }
    // The Ref turns empty when the old scene is destroyed, which ends the wait. The result does
    // not matter, since Enter looks at the scene itself.
    if (leaving) std::ignore = RunUntil([&] { return !scene || GetWorld().IsPaused(); }, kLoadingSeconds);
    Step(2);
}

bool Bot::TryTap(std::string_view name) {
    const bool reachable = Driver().CanTouch(name);
    if (reachable) Tap(name);
    return reachable;
}

// Walks in hops of 0.6 seconds and reads the target's position before each, so a moving rival is
// followed and not the place where it once stood. A target that is null, or destroyed on the way,
// gives false.
bool Bot::Approach(Ref<SceneObject> target, float tolerance, float seconds) {
    const double deadline = referee.SecondsWatched() + seconds;
    while (target && referee.SecondsWatched() < deadline && !HasFailure()) {
        if (!Driver().CanTouch("Stick")) {
            Settle();
        } else if (WalkTo(target->Position(), tolerance, kHopSeconds)) {
            return static_cast<bool>(target);
        }
    }
    return false;
}

int Bot::KnockDowns() const {
    return log.Count(kKnockDown);
}

// A knock-down counts when the line just before it tells of a wave's touch. The lines touch,
// knock-down, knock-down give 1, since the second knock-down does not follow a touch directly.
int Bot::WaveHits() const {
    int hits = 0;
    for (std::size_t i = 1; i < log.lines.size(); ++i) {
        hits += log.lines[i].starts_with(kKnockDown) && log.lines[i - 1].starts_with(kWaveTouch);
    }
    return hits;
}

bool Bot::IsInLevel() const {
    return GameManager::Instance && GameManager::Instance->playerActionMaster;
}

// Call it only while IsInLevel holds, as neither pointer is checked here. Ask again whenever time
// has run in between.
PlayerActionMaster& Bot::Hands() {
    return *GameManager::Instance->playerActionMaster;
}

}  // namespace test
