#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the character selection's object. It has no behaviour.
class Characterselection final : public engine::Component {};

}  // namespace game
