/*
 * Lets only http and https addresses through to the platform's own ShowInBrowser, and logs a
 * refusal and a failure as separate errors.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsWebAddress(std::string_view url) {
    // The parameter is unsigned so that the bytes of non-ASCII UTF-8 text, 0x80 and above, do not
    // turn negative and count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    const auto hasHostAfter = [&](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/';
    };
    return (hasHostAfter("http://") || hasHostAfter("https://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::Error("Refused to open '{}': it is not an http or https address.", url);
        return false;
    }
    const bool shown = ShowInBrowser(url);
    if (!shown) log::Error("Could not open {} in a browser.", url);
    return shown;
}

}  // namespace engine
