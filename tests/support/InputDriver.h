#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {
class Control;
}

namespace test {

/// Plays a world as a person would: through its Input, stepping it as far as each gesture takes.
/// Objects are named as on screen: "Close", or "Shop/Close" for one somewhere below another.
class InputDriver {
public:
    explicit InputDriver(engine::World& world) : world(world), input(world.Use<engine::Input>()) {}

    /// How long each frame that a gesture takes lasts: a screen's frame time.
    float frameSeconds = engine::Time::kFixedStep;

    /// The visible object of that name on a screen canvas; of several, the topmost that a touch reaches.
    engine::SceneObject* FindOnScreen(std::string_view path) const;
    /// Whether a touch at the object's centre would land on it.
    testing::AssertionResult CanTouch(std::string_view path) const;

    // Gestures fail the test, and do nothing, when their object is hidden or covered.

    void Tap(std::string_view path);
    void Tap(const engine::SceneObject& object);
    void TapAt(engine::Vec2 pixel);
    /// Moves a finger by `pixels` from the object's centre over `seconds`, and lifts it.
    void Drag(std::string_view path, engine::Vec2 pixels, float seconds = 0.2f);

    /// Puts a finger down `offset` pixels from the object's centre, and leaves it there. Takes one frame,
    /// as do Move and Lift.
    engine::PointerId Press(std::string_view path, engine::Vec2 offset = {});
    void Move(engine::PointerId finger, engine::Vec2 pixels);
    void Lift(engine::PointerId finger);

    void TapKey(engine::Key key) { HoldKey(key, 0); }
    void HoldKey(engine::Key key, float seconds);
    void Type(std::string_view utf8);

private:
    testing::AssertionResult Reaches(const engine::SceneObject& object) const;
    /// Looks until the control that it means to press has settled on the screen, as a person's eye does.
    void WaitUntilSettled(const std::function<bool(const engine::Control&)>& aimedAt);
    engine::Vec2 CentreOf(const engine::SceneObject& object) const;
    engine::PointerId PressAt(engine::Vec2 pixel);
    void Step() { world.Step(frameSeconds); }
    int FramesIn(float seconds) const;

    engine::World& world;
    engine::Input& input;
    std::vector<engine::Vec2> fingers;  ///< Where each is, by its id.
};

}  // namespace test
