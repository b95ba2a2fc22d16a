#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a splash picture. It has no behaviour.
class Splash final : public engine::Component {};

}  // namespace game
