#pragma once

#include <cstdint>
#include <string>

#include "services/config/Download.h"

namespace engine {
class Assets;
}

namespace services {

/// What ties the game to the outside: keys, ad units and addresses.
struct ServiceSettings {
    struct Mediation {
        std::string key, banner, banner2, mediumRectangle, interstitial, rewarded, appOpen;
    } mediation;

    struct SecondNet {
        std::string app, banner, interstitial, appOpen;
    } secondNet;

    std::string configAddress;  ///< A web address, or the path of the bundled file that the settings name.
    Download::Limits configLimits;
    std::uintmax_t reportBytes = 0;  ///< The most that the file of reports holds.
    std::string storeAddress;
    std::string privacyAddress;

    /// The settings in data/services.json. Throws AssetError.
    static const ServiceSettings& Of(engine::Assets& assets);
    /// For `Assets::Get`. Throws AssetError.
    static ServiceSettings Load(engine::Assets& assets, const std::string& name);
};

}  // namespace services
