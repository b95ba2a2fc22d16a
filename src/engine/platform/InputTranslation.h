#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input;

/// Passes a key, text, mouse or finger event on to `input`, whose screen size must be up to date, and
/// ignores any other. `windowSize` is in the units of mouse positions.
void TranslateInput(const SDL_Event& event, Vec2 windowSize, Input& input);

}  // namespace engine
