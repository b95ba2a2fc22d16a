/*
 * Feeds a world random input, one action per Fiddle call, followed by a few uneven frames. Actions
 * through the driver finish their gesture, while those sent straight to Input may leave a key or
 * the spare finger down until a later call or StopFiddling. The choices all come from the caller's
 * dice, so adding or reordering a draw changes what follows for a given seed.
 */
#include "support/Monkey.h"

#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"

namespace test {

using namespace engine;

namespace {

constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,        Key::Up,
                         Key::Left,   Key::Right,  Key::Space,  Key::Shift,    Key::E,
                         Key::R,      Key::F,      Key::Digit1, Key::Digit2,   Key::Digit3,
                         Key::Digit4, Key::Escape, Key::Enter,  Key::Backspace};
constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {1680, 720}, {800, 450}};
constexpr const char* kTexts[] = {"a", " ", "Жs", "{}%n'\""};

/// Far from the driver's own.
constexpr PointerId kSpareFinger = 1'000'000;

Vec2 AnyPixel(const Input& input, Random& dice) {
    // Braces fix the order of the two draws, x before y, which a call's parentheses would not.
    return input.ScreenSize() * Vec2{dice.Value(), dice.Value()};
}

Vec2 AnyControl(World& world, Random& dice) {
    Ui& ui = world.Use<Ui>();
    const std::vector<Control*> controls = ui.ReachableControls();
    if (controls.empty()) return AnyPixel(world.Use<Input>(), dice);
    return ui.ScreenBoxOf(controls[dice.IndexIn(controls)]->Object())->Centre();
}

}  // namespace

void Fiddle(World& world, InputDriver& driver, Random& dice) {
    Input& input = world.Use<Input>();
    const auto anyKey = [&] { return kKeys[dice.IndexIn(kKeys)]; };

    // Each bound closes the range that the previous one opened: a roll of 50 fails < 40 and < 48,
    // and so presses the spare finger.
    const int roll = dice.Integer(0, 100);
    if (roll < 40) {
        driver.TapAt(AnyControl(world, dice));
    } else if (roll < 48) {  // Two controls in the same frames.
        const Vec2 other = AnyControl(world, dice);
        // An earlier call may have left this finger down, so it is lifted before the new press.
        input.ReleasePointer(kSpareFinger, other);
        input.PressPointer(kSpareFinger, other);
        input.ReleasePointer(kSpareFinger, other);
        driver.TapAt(AnyControl(world, dice));
    } else if (roll < 53) {
        input.PressPointer(kSpareFinger, AnyControl(world, dice));
    } else if (roll < 58) {
        input.MovePointer(kSpareFinger, AnyPixel(input, dice));
    } else if (roll < 61) {
        driver.TapAt(AnyPixel(input, dice));
    } else if (roll < 78) {
        driver.TapKey(anyKey());
    } else if (roll < 93) {
        input.PressKey(anyKey());
    } else if (roll < 95) {
        driver.Type(kTexts[dice.IndexIn(kTexts)]);
    } else if (roll < 97) {
        input.SetScreenSize(kScreens[dice.IndexIn(kScreens)]);
    } else {
        world.SetInBackground(true);
        world.Step(Time::kFixedStep);
        world.SetInBackground(false);
    }

    // The count can be 0, so input from two calls may meet in one frame.
    Stutter(world, dice, dice.Integer(0, 4) == 0 ? dice.Integer(0, 30) : dice.Integer(0, 4));
}

void Stutter(World& world, Random& dice, int frames) {
    for (; frames > 0; --frames) world.Step(dice.Range(0, dice.Integer(0, 10) == 0 ? 0.4f : 0.04f));
}

// Releases the whole table that Fiddle picks from, held or not, then steps once so that the world
// sees it.
void StopFiddling(World& world) {
    Input& input = world.Use<Input>();
    for (const Key key : kKeys) input.ReleaseKey(key);
    input.ReleasePointer(kSpareFinger, {});
    world.Step(Time::kFixedStep);
}

}  // namespace test
