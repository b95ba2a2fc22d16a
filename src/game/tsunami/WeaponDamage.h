#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

/// Describes a weapon's collider. A box does not ask: it takes the damage that its caller passes.
class WeaponDamage final : public engine::Component {
public:
    std::int32_t weaponId = 0;
    float baseDamage = 10;
};

/// The same for a collider that is no particular weapon.
class SimpleDamage final : public engine::Component {
public:
    float Damage = 10;
};

}  // namespace game
