#pragma once

#include "engine/scene/Layer.h"

/// The game's physics layers. Ground, walls and props are on the default one.
namespace game::layers {

inline constexpr engine::Layer kPlayer{1};
inline constexpr engine::Layer kEnemy{2};
inline constexpr engine::Layer kGizmit{3};
/// Invisible walls and gates: they stop bodies, but the camera's casts leave them out.
inline constexpr engine::Layer kBarrier{4};
/// The shapes of what is drawn, for the camera's casts alone: they stop nothing and nobody.
inline constexpr engine::Layer kCameraSolid{5};

}  // namespace game::layers
