/*
 * Answers Device's questions through SDL and the system's list of network interfaces. The
 * reachability is looked up at most once a second and remembered in between, so callers may ask
 * every frame.
 */
#include "engine/platform/SystemDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint64_t kNetworkCheckMilliseconds = 1000;

bool LeadsOutside(const ifaddrs& link) {
    // An interface may have no address, and `ifa_addr` is then null. The loopback only leads back
    // to this machine.
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    if (link.ifa_addr->sa_family != AF_INET6) return link.ifa_addr->sa_family == AF_INET;
    // An interface gives itself a link-local IPv6 address without any router, so that alone is no
    // sign of a network.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
}

Reachability BestNetwork() {
    Reachability best = Reachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!LeadsOutside(*link)) continue;
        // Linux names mobile broadband interfaces this way, such as "wwan0".
        const bool isModem = std::string_view{link->ifa_name}.starts_with("ww");
        // Relies on the order of Reachability, where LocalNetwork is greater than CarrierData:
        // with both up, the local network wins.
        best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(links);
    return best;
}

bool IsInstalled(const char* program) {
    const char* searchPath = SDL_getenv("PATH");
    std::istringstream folders{searchPath ? searchPath : ""};
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path{folder} / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

int SystemDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

Reachability SystemDevice::GetReachability() const {
    // `nextNetworkCheck` starts at zero, so the first call does look.
    if (const std::uint64_t now = SDL_GetTicks64(); now >= nextNetworkCheck) {
        reachability = BestNetwork();
        nextNetworkCheck = now + kNetworkCheckMilliseconds;
    }
    return reachability;
}

void SystemDevice::SetScreenMaySleep(bool maySleep) {
    if (maySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool SystemDevice::ShowInBrowser(const std::string& url) {
    // SDL hands the address to this program as one argument, and reports success even when it is missing.
    return IsInstalled("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
