#pragma once

namespace services {

/// Where the mediation network puts a banner or the medium rectangle. The codes run in reading order.
enum class AdPosition {
    // clang-format off
    TopLeft, TopCentre, TopRight,
    Left, Centre, Right,
    BottomLeft, BottomCentre, BottomRight,
    // clang-format on
};

/// Where the second network puts a banner, in its own numbering.
enum class BannerEdge { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// The banner sizes of the second network. The last two span the screen's width.
enum class BannerShape { Standard, Leaderboard, Smart, AnchoredAdaptive };

}  // namespace services
