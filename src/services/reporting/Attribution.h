#pragma once

#include <map>
#include <string>

namespace services {

/// Takes note of what ads earn. Nothing comes back.
class Attribution {
public:
    /// How this service names the mediation network.
    static constexpr const char* kMediationPlatform = "mediation";

    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationPlatform;
        double revenue = 0;
        std::string currency;
        std::map<std::string, std::string> extras;

        bool operator==(const AdRevenue&) const = default;
    };

    virtual ~Attribution() = default;

    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace services
