#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace test {

/// A device whose facts a test sets, and which records what it was asked to do.
class FakeDevice final : public engine::Device {
public:
    int memoryMegabytes = 4096;
    engine::Reachability reachability = engine::Reachability::LocalNetwork;
    std::string appVersion = "1.2.3";
    bool screenMaySleep = true;
    std::vector<std::string> openedUrls;

    int MemoryMegabytes() const override { return memoryMegabytes; }
    engine::Reachability GetReachability() const override { return reachability; }
    std::string AppVersion() const override { return appVersion; }
    void SetScreenMaySleep(bool maySleep) override { screenMaySleep = maySleep; }

private:
    bool ShowInBrowser(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

}  // namespace test
