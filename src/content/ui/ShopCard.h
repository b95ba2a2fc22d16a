#pragma once

#include <cstdint>

#include "content/ui/Widgets.h"

namespace game {
class ShopTab;
}

namespace content {

/// How the shop presents one item.
struct Ware {
    std::string name;
    std::string portrait;  ///< A sprite.
    std::int32_t price = 0;
};

struct ShopCard {
    Button& button;  ///< The whole card.
    Text& status;
};

/// A card whose colours and badge follow the state of the item at `index` of `tab`.
ShopCard AddShopCard(SceneObject& parent, std::string name, game::ShopTab& tab, int index, const Ware& ware,
                     const Spot& spot);

}  // namespace content
