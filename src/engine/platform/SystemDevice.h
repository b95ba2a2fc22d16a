/*
 * Holds the application's version and the last network result, which GetReachability renews once
 * it is too old.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Device.h"

namespace engine {

/// The real machine.
class SystemDevice final : public Device {
public:
    explicit SystemDevice(std::string appVersion) : appVersion(std::move(appVersion)) {}

    int MemoryMegabytes() const override;
    Reachability GetReachability() const override;
    std::string AppVersion() const override { return appVersion; }
    void SetScreenMaySleep(bool maySleep) override;

private:
    bool ShowInBrowser(const std::string& url) override;

    std::string appVersion;
    // Mutable because the const GetReachability refreshes it. No lock guards it or the time below,
    // so ask from one thread.
    mutable Reachability reachability = Reachability::None;
    mutable std::uint64_t nextNetworkCheck = 0;  ///< In milliseconds of the run.
};

}  // namespace engine
