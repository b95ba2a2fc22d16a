#pragma once

#include <string>

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual int MemoryMegabytes() const = 0;
    /// Whether there is a network to try, not whether any server answers. Cheap enough for every frame.
    virtual Reachability GetReachability() const = 0;
    bool IsOnline() const { return GetReachability() != Reachability::None; }
    /// Such as "1.0.0".
    virtual std::string AppVersion() const = 0;
    virtual void SetScreenMaySleep(bool maySleep) = 0;

    /// Shows an http or https address in the browser. Anything else is refused; a failure is logged.
    bool OpenUrl(const std::string& url);

private:
    virtual bool ShowInBrowser(const std::string& url) = 0;
};

}  // namespace engine
