#pragma once

#include "engine/platform/WallClock.h"

namespace test {

/// A clock that stands still until a test moves it.
class FakeWallClock final : public engine::WallClock {
public:
    engine::DateTime now = *engine::DateTime::Parse("2024-03-09T12:00:00+01:00");

    engine::DateTime Now() const override { return now; }
    void Advance(double seconds) { now = now.Plus(seconds); }
};

}  // namespace test
