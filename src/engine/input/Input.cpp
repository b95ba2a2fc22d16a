/*
 * Collects what the window reports in a queue and turns it into one steady picture of keys,
 * touches and mouse for each frame. OnFrameBegin first forgets what held for the last frame only,
 * then applies the queue in order, offering events to the receiver and passing on to the game the
 * key presses it leaves. On-screen controls write to the same state directly, so their feeds last
 * until the next frame begins. Losing the focus bypasses the queue and releases everything at
 * once.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

/// A little under the shortest delay after which keyboards are set to repeat a key, in seconds. A finger
/// that taps faster than about seven times a second presses again sooner.
constexpr double kEarliestRepeat = 0.15;

}  // namespace

Input::Input(World& world) : world(world), knownScene(world.SceneRoot()) {}

float Input::Axis(std::string_view name) const {
    const auto entry = channels.find(name);
    if (entry == channels.end()) return 0;
    const Channel& channel = entry->second;
    // Feeds that add up to zero leave the axis to its keys.
    if (channel.fed != 0) return channel.fed;
    // Opposite keys held together cancel out: 1 - 1 is 0.
    return static_cast<float>(AnyHeld(channel.positive) - AnyHeld(channel.negative));
}

bool Input::Button(std::string_view name) const {
    return Axis(name) > 0;
}

bool Input::ButtonDown(std::string_view name) const {
    const auto entry = channels.find(name);
    if (entry == channels.end()) return false;
    const Channel& channel = entry->second;
    return channel.fedPress || std::ranges::any_of(channel.positive, [&](Key key) { return KeyDown(key); });
}

std::optional<Touch> Input::FirstTouch() const {
    if (world.IsPaused()) return std::nullopt;
    for (const Pointer& pointer : pointers) {
        // The list is in landing order, so the first finger found is the oldest. One that lifted
        // in this frame is still there, as Ended.
        if (pointer.id != kMousePointer) return pointer.touch;
    }
    return std::nullopt;
}

void Input::BindAxis(std::string_view name, std::vector<Key> negative, std::vector<Key> positive) {
    Channel& channel = ChannelNamed(name);
    channel.negative = std::move(negative);
    channel.positive = std::move(positive);
}

void Input::BindButton(std::string_view name, std::vector<Key> buttonKeys) {
    BindAxis(name, {}, std::move(buttonKeys));
}

void Input::FeedAxis(std::string_view name, float value) {
    // Several controls on one axis add up, without a limit: two feeds of 1 read as 2.
    ChannelNamed(name).fed += value;
}

void Input::FeedButton(std::string_view name, bool justPressed) {
    Channel& channel = ChannelNamed(name);
    // Set rather than added, so two controls on one button still read as 1.
    channel.fed = 1;
    channel.fedPress |= justPressed;
}

void Input::FeedKey(Key key, bool justPressed) {
    // Leaves physicallyDown and reachedGame alone, so the key is up again next frame unless fed
    // anew.
    StateOf(key).held = true;
    StateOf(key).pressed |= justPressed;
}

void Input::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way, so that dividing by the size stays defined.
    screenSize = glm::max(pixels, 1.0f);
}

void Input::PressKey(Key key) {
    if (key != Key::None) Queue({.kind = Message::Kind::KeyPress, .key = key});
}

void Input::ReleaseKey(Key key) {
    Queue({.kind = Message::Kind::KeyRelease, .key = key});
}

void Input::TypeText(std::string_view utf8) {
    Queue({.kind = Message::Kind::Text, .text = std::string{utf8}});
}

void Input::PressPointer(PointerId id, Vec2 position) {
    Queue({.kind = Message::Kind::PointerPress, .pointer = id, .position = position});
}

void Input::MovePointer(PointerId id, Vec2 position) {
    Queue({.kind = Message::Kind::PointerMove, .pointer = id, .position = position});
}

void Input::ReleasePointer(PointerId id, Vec2 position) {
    // The release message carries no position, so the last stretch travels ahead as a move and
    // still counts in the delta.
    MovePointer(id, position);
    Queue({.kind = Message::Kind::PointerRelease, .pointer = id});
}

void Input::Queue(Message message) {
    // Stamped on arrival, because the message is applied in a later frame than the one the player
    // reacted to.
    message.seenFrame = world.GetTime().frame;
    queue.push_back(std::move(message));
}

void Input::OnFrameBegin() {
    // Must advance before the queue is applied, since key presses are timed by this clock.
    clock += world.GetTime().unscaledDelta;
    // Runs even when the events have to wait. In a scene's first frame a key that is physically
    // down therefore reads as up.
    ForgetLastFrame();

    // Events wait out a scene's first frame, so that no button calls a component that has not started.
    if (std::exchange(knownScene, world.SceneRoot()) != &world.SceneRoot()) return;

    if (receiver) receiver->BeginInput(!queue.empty());
    // By index and by value, because a click may cost the focus, which empties the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) Apply(Message{std::move(queue[i])});
    queue.clear();
    // Asked after the queue, since a click in it may have changed the answer. Holding back leaves
    // reachedGame set, so a key still down reads as held again once the receiver lets go.
    const bool keysHeldBack = receiver && (receiver->WantsText() || receiver->HoldsKeys());
    for (KeyState& key : keys) key.held |= key.reachedGame && !keysHeldBack;
    if (receiver) receiver->EndInput();
}

void Input::OnAppFocus(bool focused) {
    if (focused) return;
    queue.clear();
    if (receiver) receiver->OnPointersLost();
    // Has to come before the releases are marked below, which it would otherwise wipe out.
    ForgetLastFrame();
    // Forgets the physical state too, so the next press of a key counts as new and not as a
    // repeat.
    keys = {};
    // One more frame reports the release, for those who wait for it.
    for (Pointer& pointer : pointers) pointer.touch.phase = TouchPhase::Ended;
    mouse.released = std::exchange(mouse.held, false);
    releaseUnseen = true;
}

void Input::ForgetLastFrame() {
    for (KeyState& key : keys) key.held = key.pressed = false;
    for (auto& [name, channel] : channels) {
        channel.fed = 0;
        channel.fedPress = false;
    }
    mouse.pressed = false;
    mouse.delta = {};
    // Skips the clean-up once, so that the release forced by a lost focus lasts through the next
    // frame. In a paused world the flag stays set, and the release waits until the game runs
    // again.
    if (releaseUnseen) {
        releaseUnseen = world.IsPaused();
        return;
    }
    mouse.released = false;
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.touch.phase == TouchPhase::Ended; });
    // Rebuilding the touch also sets its delta back to zero.
    for (Pointer& pointer : pointers) pointer.touch = {TouchPhase::Resting, pointer.touch.position};
}

void Input::Apply(const Message& message) {
    switch (message.kind) {
        case Message::Kind::KeyPress: ApplyKeyPress(message.key, message.seenFrame); break;
        case Message::Kind::KeyRelease:
            // Leaves `pressed` alone, so a key tapped within one frame still reads as down and
            // held in it.
            StateOf(message.key).physicallyDown = StateOf(message.key).reachedGame = false;
            break;
        case Message::Kind::Text:
            if (receiver) receiver->OnText(message.text);
            break;
        case Message::Kind::PointerPress:
            ApplyPointerPress(message.pointer, message.position, message.seenFrame);
            break;
        case Message::Kind::PointerMove: ApplyPointerMove(message.pointer, message.position); break;
        case Message::Kind::PointerRelease: ApplyPointerRelease(message.pointer); break;
    }
}

void Input::ApplyKeyPress(Key key, std::uint64_t seenFrame) {
    KeyState& state = StateOf(key);
    // Has to be asked before physicallyDown is set, or a first press could pass for a repeat.
    const bool repeated = IsRepeat(state);
    state.physicallyDown = true;
    // Asked before the receiver gets the key, which may close the text field.
    if (!WantsText()) keysInUse = true;
    // The events of a frame came about at some time since the last frame began, so the press came at the
    // latest now.
    if (!repeated) state.downSince = clock;
    const bool taken = receiver && receiver->OnKey(key, repeated, seenFrame);
    // A press made while paused is not handed over later: its repeats do not count, so the key
    // reads as up until pressed anew.
    if (!taken && !repeated && !world.IsPaused()) state.reachedGame = state.pressed = true;
}

// Takes off the current frame's length, as the event may have come right at its start. With a
// press at 10.00 and frames of 0.016, another at 10.16 gives 0.144 and is a new press; at 10.18 it
// gives 0.164 and is a repeat.
bool Input::IsRepeat(const KeyState& state) const {
    // Only as long as the key has surely been down: the frames blur when each event came.
    return state.physicallyDown && clock - world.GetTime().unscaledDelta - state.downSince >= kEarliestRepeat;
}

void Input::ApplyPointerPress(PointerId id, Vec2 position, std::uint64_t seenFrame) {
    // A second press without a release is ignored. An Ended entry does not count, so a finger may
    // land again in the frame in which it lifted.
    if (FindPressed(id)) return;
    pointers.push_back({id, {TouchPhase::Began, position}});
    if (id != kMousePointer) keysInUse = false;
    // While paused the mouse flags stay off, and with `held` unset the later release goes
    // unreported too. The receiver hears of both all the same.
    if (id == kMousePointer && !world.IsPaused()) mouse.pressed = mouse.held = true;
    if (receiver) receiver->OnPointerDown(id, position, seenFrame);
}

void Input::ApplyPointerMove(PointerId id, Vec2 position) {
    Pointer* pointer = FindPressed(id);
    if (!pointer || pointer->touch.position == position) return;
    Touch& touch = pointer->touch;
    // Measures from the previous position, so several moves within a frame add up.
    const Vec2 moved = position - std::exchange(touch.position, position);
    touch.delta += moved;
    // A touch that began in this frame stays Began, or the game would miss the landing.
    if (touch.phase == TouchPhase::Resting) touch.phase = TouchPhase::Moved;
    if (id == kMousePointer && mouse.held) mouse.delta += moved;
    if (receiver) receiver->OnPointerMove(id, position);
}

void Input::ApplyPointerRelease(PointerId id) {
    Pointer* pointer = FindPressed(id);
    if (!pointer) return;
    // Only marked here; the entry goes when the next frame begins, after the game has had a chance
    // to see it.
    pointer->touch.phase = TouchPhase::Ended;
    // Keeps an earlier release of the same frame, and reports none for a press the game was not
    // shown.
    if (id == kMousePointer) mouse.released |= std::exchange(mouse.held, false);
    if (receiver) receiver->OnPointerUp(id);
}

bool Input::AnyHeld(const std::vector<Key>& candidates) const {
    return std::ranges::any_of(candidates, [&](Key key) { return KeyHeld(key); });
}

Input::Channel& Input::ChannelNamed(std::string_view name) {
    const auto entry = channels.find(name);
    // Looks up by view first, so a string is built only for a new name.
    return entry != channels.end() ? entry->second : channels[std::string{name}];
}

// The result is good only until `pointers` next gains or loses an entry.
Input::Pointer* Input::FindPressed(PointerId id) {
    const auto pointer = std::ranges::find_if(pointers, [&](const Pointer& candidate) {
        return candidate.id == id && candidate.touch.phase != TouchPhase::Ended;
    });
    return pointer != pointers.end() ? &*pointer : nullptr;
}

}  // namespace engine
