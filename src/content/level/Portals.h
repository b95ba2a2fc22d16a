#pragma once

#include <string>

#include "content/level/Level.h"

namespace content {

struct PortalSite {
    std::string marker;  ///< In the level's land.
    std::string sign;    ///< Says where this portal leads.
};

/// Two portals, each of which sets the player down in front of the other.
void AddPortalPair(Level& level, const PortalSite& one, const PortalSite& other);

}  // namespace content
