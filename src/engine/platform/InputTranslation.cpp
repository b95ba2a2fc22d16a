/*
 * Turns SDL events into calls on Input, chosen by event type. Mouse and finger positions are first
 * made fractions of the window and then pixels of Input's screen, so both kinds of pointer share
 * one coordinate system. Events that SDL makes up from the other kind of pointer are dropped, so
 * that one touch or click is passed on once.
 */
#include "engine/platform/InputTranslation.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Needs the letters, and the digits from 1 to 9, to be declared in unbroken order in Key: D is
// three steps after A in both enumerations.
Key Following(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// By position, not by label, so that the walking keys lie together on every layout.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Following(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Following(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL numbers 0 after 9, so it falls outside the run of digits above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return Key::None;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
    const Key key = KeyAt(event.keysym.scancode);
    if (key == Key::None) return;
    // Repeats of a held key arrive as SDL_KEYDOWN too and are passed on like the first press.
    if (event.type == SDL_KEYDOWN) return input.PressKey(key);
    // Both shift keys share one Key. When one goes up while the other is down, the modifiers still
    // contain shift, and a release now would end a shift that is still held.
    const bool otherShiftHeld = key == Key::Shift && (event.keysym.mod & KMOD_SHIFT);
    if (!otherShiftHeld) input.ReleaseKey(key);
}

/// SDL counts from the top left corner, and Input from the bottom left.
Vec2 ToPixels(Vec2 fraction, const Input& input) {
    // A fraction of 0.25 from the top on a screen 720 pixels high becomes 0.75 * 720 = 540 from
    // the bottom.
    return Vec2{fraction.x, 1 - fraction.y} * input.ScreenSize();
}

void TranslateFinger(const SDL_TouchFingerEvent& event, Input& input) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad =
        type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // Fingers on a touchpad have positions on the pad, not on the screen. SDL_MOUSE_TOUCHID marks
    // touches that SDL made from the mouse, which arrive as mouse events as well.
    if (isTouchpad || event.touchId == SDL_MOUSE_TOUCHID) return;

    const Vec2 position = ToPixels({event.x, event.y}, input);
    if (event.type == SDL_FINGERDOWN) input.PressPointer(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) input.MovePointer(event.fingerId, position);
    if (event.type == SDL_FINGERUP) input.ReleasePointer(event.fingerId, position);
}

// SDL repeats the first finger as mouse events, which would make it count twice.

void TranslateButton(const SDL_MouseButtonEvent& event, Vec2 windowSize, Input& input) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // Dividing by the window size cancels the units. In a window of 1280 by 720 points with 2560
    // by 1440 pixels, a click at (320, 180) becomes (0.25, 0.25), then pixel (640, 1080).
    const Vec2 position = ToPixels(Vec2{event.x, event.y} / windowSize, input);
    if (event.type == SDL_MOUSEBUTTONDOWN) input.PressPointer(kMousePointer, position);
    if (event.type == SDL_MOUSEBUTTONUP) input.ReleasePointer(kMousePointer, position);
}

void TranslateMotion(const SDL_MouseMotionEvent& event, Vec2 windowSize, Input& input) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    input.MovePointer(kMousePointer, ToPixels(Vec2{event.x, event.y} / windowSize, input));
}

}  // namespace

void TranslateInput(const SDL_Event& event, Vec2 windowSize, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key, input);
        case SDL_TEXTINPUT: return input.TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, windowSize, input);
        case SDL_MOUSEMOTION: return TranslateMotion(event.motion, windowSize, input);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, input);
        default: return;
    }
}

}  // namespace engine
