#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputReceiver.h"
#include "engine/scene/System.h"

namespace engine {

class SceneObject;
class World;

enum class TouchPhase { Began, Moved, Resting, Ended };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Pixels moved in this frame.
};

/// Keys, fingers and the named axes and buttons they feed. Reach it with `GetWorld().Use<Input>()`.
///
/// Positions are in pixels from the screen's BOTTOM left corner. What is pressed and released within one
/// frame counts as down and held for that frame. Losing the focus releases everything, and while the
/// world is paused the game reads nothing.
class Input final : public System {
public:
    explicit Input(World& world);

    // What the game reads.

    bool KeyHeld(Key key) const { return StateOf(key).held || KeyDown(key); }
    bool KeyDown(Key key) const { return StateOf(key).pressed; }  ///< In this frame.

    /// What an on-screen control feeds it, or else -1, 0 or 1 by its keys. 0 for an unknown name.
    float Axis(std::string_view name) const;
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;  ///< In this frame.

    /// The finger that has been on the screen longest, whatever it landed on. The mouse is no touch.
    std::optional<Touch> FirstTouch() const;

    bool MouseDown() const { return mouse.pressed; }  ///< The left button, in this frame.
    bool MouseHeld() const { return mouse.held; }
    bool MouseUp() const { return mouse.released; }
    /// How far the mouse was dragged in this frame, wherever it is, in tens of pixels.
    Vec2 MouseAxis() const { return mouse.delta / 10.0f; }

    Vec2 ScreenSize() const { return screenSize; }

    /// Real seconds at the start of this frame, counted from the start of the run.
    double RealTime() const { return clock; }

    /// Whether a key has been pressed since a finger last landed. Keys typed into a text field, as a phone's
    /// keyboard does, and the mouse, which a desktop has beside its keys, change nothing.
    bool KeysInUse() const { return keysInUse; }

    // Key bindings. Binding a name again replaces its keys.

    void BindAxis(std::string_view name, std::vector<Key> negative, std::vector<Key> positive);
    void BindButton(std::string_view name, std::vector<Key> buttonKeys);

    // What on-screen controls report, anew in each frame.

    void FeedAxis(std::string_view name, float value);
    void FeedButton(std::string_view name, bool justPressed);
    void FeedKey(Key key, bool justPressed);

    // What the window reports. Events take effect, in order, when the next frame begins.

    void SetScreenSize(Vec2 pixels);
    /// Again without a release, it is the keyboard's auto-repeat, unless it comes sooner than any keyboard
    /// starts to repeat: then the release was lost on the way, as some platforms fold a quick release and
    /// press together, and it is a press of its own.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);
    void PressPointer(PointerId id, Vec2 position);
    void MovePointer(PointerId id, Vec2 position);  ///< Ignored for a pointer that is not pressed.
    void ReleasePointer(PointerId id, Vec2 position);

    /// Whether a text field has the cursor, so that the window should deliver typed text.
    bool WantsText() const { return receiver && receiver->WantsText(); }

    void SetReceiver(InputReceiver* newReceiver) { receiver = newReceiver; }

private:
    struct Message {
        enum class Kind { KeyPress, KeyRelease, Text, PointerPress, PointerMove, PointerRelease };

        Kind kind;
        std::uint64_t seenFrame = 0;  ///< The last frame drawn before it came: what the player saw.
        Key key = Key::None;
        PointerId pointer = 0;
        Vec2 position{0};
        std::string text{};
    };

    struct KeyState {
        bool physicallyDown = false;
        bool reachedGame = false;  ///< The press that holds it down was not taken by the interface.
        bool held = false;
        bool pressed = false;
        double downSince = 0;  ///< The latest moment of the press that holds it down, on `clock`.
    };

    /// A named axis or button. A button has positive keys only.
    struct Channel {
        std::vector<Key> negative;
        std::vector<Key> positive;
        float fed = 0;
        bool fedPress = false;
    };

    struct Pointer {
        PointerId id;
        Touch touch;
    };

    struct Mouse {
        bool pressed = false;
        bool held = false;
        bool released = false;
        Vec2 delta{0};
    };

    void OnFrameBegin() override;
    void OnAppFocus(bool focused) override;

    void ForgetLastFrame();
    void Apply(const Message& message);
    void ApplyKeyPress(Key key, std::uint64_t seenFrame);
    bool IsRepeat(const KeyState& state) const;
    void ApplyPointerPress(PointerId id, Vec2 position, std::uint64_t seenFrame);
    void Queue(Message message);
    void ApplyPointerMove(PointerId id, Vec2 position);
    void ApplyPointerRelease(PointerId id);

    KeyState& StateOf(Key key) { return keys[static_cast<std::size_t>(key)]; }
    const KeyState& StateOf(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    bool AnyHeld(const std::vector<Key>& candidates) const;
    Channel& ChannelNamed(std::string_view name);
    Pointer* FindPressed(PointerId id);

    World& world;
    InputReceiver* receiver = nullptr;
    Ref<SceneObject> knownScene;
    Vec2 screenSize{1280, 720};
    std::vector<Message> queue;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys;
    std::map<std::string, Channel, std::less<>> channels;
    std::vector<Pointer> pointers;  ///< In the order they landed.
    Mouse mouse;
    double clock = 0;            ///< Real seconds at the start of this frame.
    bool releaseUnseen = false;  ///< The focus took the pointers, and the game has not had a frame since.
    bool keysInUse = false;
};

}  // namespace engine
