/*
 * Runs input events and the main loop against an offscreen window. Touches are translated one
 * event to a step, while the closing test queues a quit event and lets MainLoop find it.
 */
#include "engine/platform/MainLoop.h"

#include <SDL_events.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/InputTranslation.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// A base class rather than a member, and listed before WorldTest, so that the window is made
// before the world and outlives it.
struct OffscreenWindow {
    Window window{{.size = {320, 180}, .offscreen = true}};
};

/// A virtual display has neither a touch screen nor a close button, so these events are made by hand.
class MainLoopTest : protected OffscreenWindow, public test::WorldTest {
protected:
    void Deliver(const SDL_Event& event) {
        TranslateInput(event, {320, 180}, input);
        Step();
    }

    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        Deliver({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }

    Input& input = world.Use<Input>();
};

TEST_F(MainLoopTest, FingersKeepApartAndDoNotAlsoCountAsTheMouse) {
    input.SetScreenSize({2000, 1000});
    Finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_FALSE(input.MouseHeld());

    Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 6, 0.75f, 1);
    // Fingers come as fractions of the screen, so the window's 320x180 plays no part: 0.25 * 2000
    // = 500, and 0.75 * 1000 = 750 from the bottom.
    EXPECT_EQ(input.FirstTouch().value().position, Vec2(500, 750));
    Finger(SDL_FINGERUP, 5, 0.25f, 0.25f);
    Step();
    EXPECT_EQ(input.FirstTouch().value().position, Vec2(1500, 0));
}

TEST_F(MainLoopTest, ClosingTheWindowQuitsTheWorld) {
    struct Closer final : Component {
        void OnStart() override {
            // The event waits in SDL's queue until the running loop collects it.
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
        void OnAppQuit() override { log::Info("told of quitting"); }
    };
    NewObject().Add<Closer>();
    // Set before MainLoop is made, so that the test needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MainLoop{window, world}.Run(QuitSignals{});
    EXPECT_TRUE(log.Has("told of quitting"));
}

}  // namespace
}  // namespace engine
