/*
 * Shared vocabulary for ad states and for banner sizes and places.
 */
#pragma once

namespace game {

enum class AdType { NoAds, Ads };
enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
// The order counts, because SetBannerPos takes these as integers, with Top as 0.
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

}  // namespace game
