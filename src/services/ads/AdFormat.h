#pragma once

#include <string_view>

namespace services {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };

/// The name under which a format appears in reports, such as "medium_rectangle".
std::string_view NameOf(AdFormat format);

}  // namespace services
