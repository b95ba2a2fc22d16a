/*
 * Turns a JSON asset into the settings of the services. Each text goes through TextOf, which
 * refuses an empty one, and sizes are written in kilobytes but kept in bytes. Of asks the asset
 * store for the one bundled file of settings, and Load does the reading.
 */
#include "services/ServiceSettings.h"

#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"

namespace services {
namespace {

constexpr int kKilobyte = 1024;
constexpr int kMostKilobytes = 16 * 1024;

std::string TextOf(const engine::JsonReader& entry) {
    std::string text = entry.As<std::string>();
    if (text.empty()) entry.Fail("must not be empty");
    return text;
}

std::size_t BytesOf(const engine::JsonReader& kilobytes) {
    // The range of 1 to 16384 kilobytes comes to 1024 to 16777216 bytes.
    return static_cast<std::size_t>(kilobytes.Within(1, kMostKilobytes)) * kKilobyte;
}

}  // namespace

const ServiceSettings& ServiceSettings::Of(engine::Assets& assets) {
    return assets.Get<ServiceSettings>("data/services.json");
}

ServiceSettings ServiceSettings::Load(engine::Assets& assets, const std::string& name) {
    const auto root = engine::JsonReader::Open(assets, name);
    const auto mediation = root["mediation"];
    const auto secondNet = root["secondNet"];
    const auto config = root["remoteConfig"];
    const std::string address = TextOf(config["address"]);
    // An address without "://", such as "config.json", names a bundled file and is resolved to its
    // path below. One with it is kept as written.
    const bool isBundled = address.find("://") == std::string::npos;

    ServiceSettings settings;
    // The texts are matched to the fields by position alone. As all are strings, a changed order
    // would still compile and would mix up the units.
    settings.mediation = {TextOf(mediation["key"]),          TextOf(mediation["banner"]),
                          TextOf(mediation["banner2"]),      TextOf(mediation["mediumRectangle"]),
                          TextOf(mediation["interstitial"]), TextOf(mediation["rewarded"]),
                          TextOf(mediation["appOpen"])};
    settings.secondNet = {TextOf(secondNet["app"]), TextOf(secondNet["banner"]),
                          TextOf(secondNet["interstitial"]), TextOf(secondNet["appOpen"])};
    settings.configAddress = isBundled ? assets.PathOf(address) : address;
    settings.configLimits = {config["timeoutSeconds"].Within(0.1f, 120.0f), BytesOf(config["mostKilobytes"])};
    settings.reportBytes = BytesOf(root["reports"]["mostKilobytes"]);
    settings.storeAddress = TextOf(root["storeAddress"]);
    settings.privacyAddress = TextOf(root["privacyAddress"]);
    return settings;
}

}  // namespace services
