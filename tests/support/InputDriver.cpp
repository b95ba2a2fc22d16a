/*
 * Turns the names of on-screen objects into pointer and key input, and steps the world so that
 * each input gets its frames. A press by name finds the object, checks that a touch at its centre
 * lands on it, waits for its control to settle and only then puts a finger down. Finger ids index
 * the list of positions, from which Move and Lift take where the finger is. A press that fails
 * returns kNoFinger, which both ignore, so a gesture can run on to its end harmlessly.
 */
#include "support/InputDriver.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

namespace test {

using namespace engine;

namespace {

constexpr PointerId kNoFinger = -1;

// The last name must be the object's own and the earlier ones those of ancestors, in order but
// with gaps allowed: "Shop/Close" fits a Close inside a Panel inside a Shop.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

// At least one frame, so that a key held for 0 seconds is still down during a step. With frames of
// 0.02 s, 0.2 s makes 10.
int InputDriver::FramesIn(float seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
}

SceneObject* InputDriver::FindOnScreen(std::string_view path) const {
    std::vector<SceneObject*> matches;
    for (const Canvas* canvas : world.Use<Ui>().ScreenCanvases()) {
        WalkCanvas(canvas->Object(), Placement::OnScreen(*canvas, input.ScreenSize()),
                   [&](SceneObject& object, const Placement&) {
                       // Inserting at the front reverses the walk, so the object visited last is
                       // tried first.
                       if (Matches(object, path)) matches.insert(matches.begin(), &object);
                   });
    }
    for (SceneObject* match : matches) {
        if (Reaches(*match)) return match;
    }
    // A covered match is still returned, so that CanTouch can name what the touch would land on
    // instead.
    return matches.empty() ? nullptr : matches.front();
}

testing::AssertionResult InputDriver::CanTouch(std::string_view path) const {
    const SceneObject* object = FindOnScreen(path);
    return object ? Reaches(*object) : testing::AssertionFailure() << path << " is not on the screen";
}

void InputDriver::Tap(std::string_view path) {
    Lift(Press(path));
}

void InputDriver::Tap(const SceneObject& object) {
    ASSERT_TRUE(Reaches(object));
    WaitUntilSettled([&](const Control& control) { return &control.Object() == &object; });
    TapAt(CentreOf(object));
}

void InputDriver::TapAt(Vec2 pixel) {
    Lift(PressAt(pixel));
}

void InputDriver::Drag(std::string_view path, Vec2 pixels, float seconds) {
    const PointerId finger = Press(path);
    const int frames = FramesIn(seconds);
    // Equal shares add up to the whole way: 100 pixels over 10 frames move 10 in each.
    for (int i = 0; i < frames; ++i) Move(finger, pixels / static_cast<float>(frames));
    Lift(finger);
}

PointerId InputDriver::Press(std::string_view path, Vec2 offset) {
    const testing::AssertionResult reachable = CanTouch(path);
    EXPECT_TRUE(reachable);
    if (!reachable) return kNoFinger;
    const SceneObject& object = *FindOnScreen(path);
    WaitUntilSettled([&](const Control& control) { return &control.Object() == &object; });
    // The centre is read after the wait, because the object may have moved during those frames.
    return PressAt(CentreOf(object) + offset);
}

void InputDriver::Move(PointerId finger, Vec2 pixels) {
    if (finger == kNoFinger) return;
    // The stored position is updated as it is sent, so that the next Move or Lift starts from
    // there.
    input.MovePointer(finger, fingers.at(static_cast<std::size_t>(finger)) += pixels);
    Step();
}

void InputDriver::Lift(PointerId finger) {
    if (finger == kNoFinger) return;
    input.ReleasePointer(finger, fingers.at(static_cast<std::size_t>(finger)));
    Step();
}

void InputDriver::HoldKey(Key key, float seconds) {
    // A key that is no reachable button's shortcut matches nothing here and is pressed without a
    // wait.
    WaitUntilSettled([&](const Control& control) {
        const auto* button = dynamic_cast<const Button*>(&control);
        return button && button->shortcut == key;
    });
    input.PressKey(key);
    for (int i = FramesIn(seconds); i > 0; --i) Step();
    input.ReleaseKey(key);
    Step();
}

void InputDriver::Type(std::string_view utf8) {
    input.TypeText(utf8);
    Step();
}

testing::AssertionResult InputDriver::Reaches(const SceneObject& object) const {
    Ui& ui = world.Use<Ui>();
    const std::optional<Box> box = ui.ScreenBoxOf(object);
    if (!box || !Box{{}, input.ScreenSize()}.Contains(box->Centre())) {
        return testing::AssertionFailure() << object.name << " is not on the screen";
    }
    const SceneObject* target = ui.TargetAt(box->Centre());
    // Only the object itself counts: a touch that lands on its child or parent fails too.
    if (target == &object) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "a touch on " << object.name << " lands on " << (target ? target->name : "nothing");
}

void InputDriver::WaitUntilSettled(const std::function<bool(const Control&)>& aimedAt) {
    Ui& ui = world.Use<Ui>();
    const auto settling = [&] {
        return std::ranges::any_of(ui.ReachableControls(), [&](const Control* control) {
            return aimedAt(*control) && ui.IsSettling(*control);
        });
    };
    // The frame limit keeps a control that never settles from hanging the test; the press then
    // goes ahead regardless.
    for (int frames = FramesIn(2 * Ui::kSettleSeconds); frames > 0 && settling(); --frames) Step();
}

Vec2 InputDriver::CentreOf(const SceneObject& object) const {
    return world.Use<Ui>().ScreenBoxOf(object)->Centre();
}

PointerId InputDriver::PressAt(Vec2 pixel) {
    const auto finger = static_cast<PointerId>(fingers.size());
    fingers.push_back(pixel);
    input.PressPointer(finger, pixel);
    Step();
    return finger;
}

}  // namespace test
