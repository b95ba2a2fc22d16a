#pragma once

#include <vector>

#include "content/ui/ShopCard.h"

namespace content {

struct ShopVideoOffer {
    Button& watch;
    Text& videosLeft;
};

/// The not-enough-money panel of `tab`. It shows the item on offer, and since it stays open after the last
/// video, it then congratulates instead.
ShopVideoOffer AddShopVideoOffer(SceneObject& page, game::ShopTab& tab, std::vector<Ware> wares);

}  // namespace content
