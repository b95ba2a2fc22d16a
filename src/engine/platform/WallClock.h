#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

/// The date and time as the device has them. The user may set them back or forward at any moment.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime Now() const = 0;
};

}  // namespace engine
