#pragma once

#include <fmt/core.h>

#include "engine/ui/Sprite.h"
#include "services/ads/AdFormat.h"

namespace services {

/// The picture for turn number `turn` of a format. The pictures go round, so no random draw is spent on them.
inline engine::Sprite HouseAdPicture(AdFormat format, int turn) {
    switch (format) {
        case AdFormat::Banner: return engine::Sprite{fmt::format("ads/banner_{}", 1 + turn % 3)};
        case AdFormat::MediumRectangle: return engine::Sprite{fmt::format("ads/rectangle_{}", 1 + turn % 2)};
        default: return engine::Sprite{fmt::format("ads/full_{}.jpg", 1 + turn % 3)};
    }
}

}  // namespace services
