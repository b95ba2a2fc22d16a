/*
 * Gives ad formats and ad errors their fixed names as text.
 */
#include "services/ads/AdError.h"
#include "services/ads/AdFormat.h"

namespace services {

std::string_view NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MediumRectangle: return "medium_rectangle";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app_open";
    }
    // Reached only by a value outside the enumeration. Without a default, compilers can warn of an
    // unnamed format.
    return "unknown";
}

std::string_view NameOf(AdError error) {
    return error == AdError::NoInventory ? "NoInventory" : "NotLoaded";
}

}  // namespace services
