#pragma once

#include <string>

namespace game {

/// The game's identifiers on the second ad network.
struct SecondNetId {
    std::string SECONDNET_APP_ID;
    std::string SECONDNET_BANNER_AD_ID;
    std::string SECONDNET_INTERTITIAL_AD_ID;
    std::string SECONDNET_AppOpen_AD_ID;  ///< Shared by both app-open slots.
};

}  // namespace game
