#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Box.h"
#include "game/level/SceneNames.h"
#include "game/save/SaveManager.h"
#include "support/FakeDevice.h"
#include "support/FakeWallClock.h"
#include "support/InputDriver.h"
#include "support/SoundRecorder.h"
#include "support/WorldTest.h"

namespace test {

/// The whole game, with its real content, in a data folder of its own and without window or sound device.
///
///     StartIn(game::scenes::kDayLevel);
///     ASSERT_TRUE(WalkTo(Named("SpeedStall").Position()));
///     Tap("BuySpeed");
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    // Runs. Each start first quits the run before it; the data folder stays.

    /// The record of someone who has named the home and chosen a weapon and a rod.
    static game::GameSaveData ReturningPlayer();
    /// Puts `save` in the data folder for the next run.
    void Store(const game::GameSaveData& save);

    /// Starts as the executable does.
    void Boot();
    /// Creates the run-long objects, goes straight to `scene` and runs its first frames. With an empty data
    /// folder it plays as the ReturningPlayer.
    void StartIn(const std::string& scene);
    void StartIn(const std::string& scene, const game::GameSaveData& save);

    void Quit();
    /// Ends the run as a crash would: nothing is told and nothing saves.
    void Kill();

    // Time.

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until `done` holds, for at most `seconds`.
    [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& done, float seconds = 10);
    /// Steps until `scene` is loaded and has had its first frames.
    [[nodiscard]] testing::AssertionResult WaitForScene(const std::string& scene, float seconds = 15);

    // Playing.

    InputDriver& Driver() const;
    /// Fails the test when the button is hidden or covered.
    void Tap(std::string_view name) { Driver().Tap(name); }
    void HoldKey(engine::Key key, float seconds) { Driver().HoldKey(key, seconds); }

    /// Steers the player with the on-screen stick, along the navigation mesh, to within `tolerance` metres.
    /// Fails after `seconds`, or as soon as something covers the stick.
    [[nodiscard]] testing::AssertionResult WalkTo(engine::Vec3 point, float tolerance = 1,
                                                  float seconds = 30);
    /// The same after a target that may move.
    [[nodiscard]] testing::AssertionResult WalkTo(const engine::SceneObject& target, float tolerance = 1,
                                                  float seconds = 30);
    /// As WalkTo, but when the time runs out short of the target the thumb stays on the stick, as that of a
    /// player who only looks round on the way; the next walk goes on with it. `LetGoOfTheStick` lifts it.
    [[nodiscard]] testing::AssertionResult WalkOnTowards(const engine::SceneObject& target, float tolerance,
                                                         float seconds);
    void LetGoOfTheStick();
    /// The offset from the stick's centre, in pixels, that runs the player along `heading` at full tilt, as
    /// the camera sees it now.
    engine::Vec2 FullTiltTowards(engine::Vec3 heading) const;

    // Looking.

    engine::World& GetWorld() const;
    static game::GameSaveData& Record() { return game::CurrentSave(); }
    /// The first object of that name, active or not. Throws when there is none, as do the next two.
    engine::SceneObject& Named(std::string_view name) const;
    engine::SceneObject& Player() const;
    template <class T>
    T& The() const {
        return Required(GetWorld().Find<T>(engine::Search::IncludeInactive), typeid(T).name());
    }
    bool IsOnScreen(std::string_view name) const { return Driver().FindOnScreen(name) != nullptr; }
    /// Whether a visible label of a screen canvas contains `fragment`.
    bool ScreenShows(std::string_view fragment) const;
    /// The screens that the game is laid out for: from 4:3 to 21:9, from 800x450 to 2560x1440.
    static std::span<const engine::Vec2> SupportedScreens();
    /// Expects every control that can be touched now and shows something to be large enough for a thumb, a
    /// tenth of the screen's height either way, and clear of the others. Gives their places by name.
    std::vector<std::pair<std::string, engine::Box>> ExpectThumbSizedControls() const;
    /// Where a point of the world is drawn, in pixels from the screen's bottom left; none out of sight.
    std::optional<engine::Vec2> OnScreen(engine::Vec3 point) const;
    /// Which way the trail to safety points on the screen, at the nearest of its chevrons in sight.
    std::optional<engine::Vec2> DrawnWayToSafety() const;

    /// Draws this moment into a PNG file. It is for a developer to look at, and no test should keep a call.
    void Screenshot(const std::string& path, int width = 1280, int height = 720) const;

    LogCapture log;
    TempFolder dataFolder;
    std::uint64_t seed = 1;  ///< Read at each start.
    FakeDevice device;
    FakeWallClock clock;
    SoundRecorder sounds;

private:
    struct Launch;

    template <class T>
    static T& Required(T* found, std::string_view what) {
        if (!found) throw std::runtime_error("The game has no " + std::string{what});
        return *found;
    }

    void ListenToSounds();
    testing::AssertionResult Follow(const std::function<engine::Vec3()>& goal, float tolerance, float seconds,
                                    bool keepHolding = false);

    std::unique_ptr<Launch> current;
    bool hasRecord = false;
};

}  // namespace test
