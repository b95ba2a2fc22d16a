#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace test {

/// Seeded random numbers, except that the values in `next` are drawn first.
class ScriptedRandom final : public engine::Random {
public:
    std::deque<float> next;

    ScriptedRandom() : Random(1) {}

    float Value() override {
        if (next.empty()) return Random::Value();
        const float value = next.front();
        next.pop_front();
        return value;
    }
};

/// An empty world with the real assets, stepped by hand.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = engine::Time::kFixedStep;

    WorldTest() { world.Provide<engine::Assets>(GameAssets()); }

    /// A new object at the top of the scene. It wakes with the next frame, or `world.WakeNewObjects()`.
    engine::SceneObject& NewObject(std::string name = "Object", engine::Vec3 position = engine::kZero) {
        return world.SceneRoot().AddChild(std::move(name), position);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    LogCapture log;
    ScriptedRandom random;
    engine::World world{random};
};

/// For `EXPECT_TRUE(Near(actual, expected))`.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y, actual.z,
                          tolerance, expected.x, expected.y, expected.z);
}

}  // namespace test
