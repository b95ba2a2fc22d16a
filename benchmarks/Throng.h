#pragma once

namespace engine {
class World;
}

namespace bench {

/// Those who are active in a level.
struct Population {
    int gizmits;
    int rivals;

    static Population Of(const engine::World& world);

    /// Whether it is `factor` times `usual`, but for the few gizmits that are always coming and going.
    bool IsAbout(int factor, const Population& usual) const;
};

/// Gives the day level `factor` times its rivals, its walking gizmits and its standing ones.
void Multiply(engine::World& world, int factor);

}  // namespace bench
