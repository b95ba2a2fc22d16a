#pragma once

#include "content/Prelude.h"

namespace content {

inline constexpr Color kInk = Rgb(0x2B2350);
inline constexpr Color kGold = Rgb(0xFFC83D);
inline constexpr Color kGreen = Rgb(0x4CD964);
inline constexpr Color kBlue = Rgb(0x3B9CFF);
inline constexpr Color kPurple = Rgb(0xA55BFF);
inline constexpr Color kRed = Rgb(0xFF5A5F);

/// The colours that buttons come in.
enum class Hue { Green, Blue, Yellow, Red, Purple, Grey };

/// Units kept free along the edges of the screen.
inline constexpr float kMargin = 16;

/// The least side of anything pressed: a tenth of a 4:3 screen's height, which is the tallest canvas, and a
/// little to spare.
inline constexpr float kLeastTouch = 100;

/// Every screen keeps this much free at its top centre, for the banner.
inline constexpr Vec2 kBannerRoom{340, 64};

/// Screen canvases from back to front. Ads lie above them all.
namespace order {
inline constexpr int kWarningGlow = -1;
inline constexpr int kControls = 0;
inline constexpr int kHud = 10;
inline constexpr int kMenu = 10;
inline constexpr int kLevelPanels = 20;
inline constexpr int kShop = 30;
inline constexpr int kNotices = 42;  ///< Above the panels whose purchases they answer.
/// Above the notices, which are never about an offer: an offer opens when its time comes, whatever is said.
inline constexpr int kOffers = 43;
inline constexpr int kPause = 45;
inline constexpr int kLoading = 50;
inline constexpr int kNoAdNotice = 95;  ///< Above the banners, below full-screen ads.
}  // namespace order

}  // namespace content
