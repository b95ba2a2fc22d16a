#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

/// The operating system's clock, in its time zone.
class SystemClock final : public WallClock {
public:
    DateTime Now() const override;
};

}  // namespace engine
