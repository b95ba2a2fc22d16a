/*
 * Feeds SDL events through TranslateInput into the world's Input, with one step after each, and
 * checks where touches land on a screen twice the size of the window.
 */
#include "engine/platform/InputTranslation.h"

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// A virtual display has no touch screen, so these events are made by hand.
class InputTranslationTest : public test::WorldTest {
protected:
    InputTranslationTest() { input.SetScreenSize({2000, 1000}); }

    void Deliver(const SDL_Event& event) {
        TranslateInput(event, {1000, 500}, input);
        Step();
    }

    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        Deliver({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }

    Input& input = world.Use<Input>();
};

TEST_F(InputTranslationTest, FingersKeepApartAndDoNotAlsoCountAsTheMouse) {
    Finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_FALSE(input.MouseHeld());

    Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 6, 0.75f, 1);
    // Finger 5 is still first and unmoved: 0.25 * 2000 = 500 across, and (1 - 0.25) * 1000 = 750
    // up, since SDL measures y from the top.
    EXPECT_EQ(input.FirstTouch().value().position, Vec2(500, 750));
    Finger(SDL_FINGERUP, 5, 0.25f, 0.25f);
    Step();
    // Finger 6 is now first, where its motion left it.
    EXPECT_EQ(input.FirstTouch().value().position, Vec2(1500, 0));
}

}  // namespace
}  // namespace engine
