#pragma once

#include "engine/core/Math.h"

namespace game {

/// The message "OnHitByEnemy". Send it with `struck.ForEach<EnemyHitReceiver>(...)`.
class EnemyHitReceiver {
public:
    /// `hitFrom` is the attacker's world position.
    virtual void OnHitByEnemy(engine::Vec3 hitFrom) = 0;

protected:
    ~EnemyHitReceiver() = default;
};

}  // namespace game
