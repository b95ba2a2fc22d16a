#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the rod page's object. It has no behaviour.
class FisingRodShop final : public engine::Component {};

}  // namespace game
