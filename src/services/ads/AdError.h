#pragma once

#include <string_view>

namespace services {

/// Why the mediation network could not load or display an ad.
enum class AdError { NoInventory, NotLoaded };

std::string_view NameOf(AdError error);

}  // namespace services
