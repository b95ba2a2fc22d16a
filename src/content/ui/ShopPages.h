#pragma once

#include "content/ui/Widgets.h"

namespace game {
class ShopManagerScript;
}

/// Each adds one hidden page over the shop's frame, hands it to `shop` and returns its object.
namespace content {

SceneObject& AddCoinPage(const Dialog& frame, game::ShopManagerScript& shop);
SceneObject& AddCharacterPage(const Dialog& frame, game::ShopManagerScript& shop);
SceneObject& AddRodPage(const Dialog& frame, game::ShopManagerScript& shop);
SceneObject& AddWeaponPage(const Dialog& frame, game::ShopManagerScript& shop);

}  // namespace content
