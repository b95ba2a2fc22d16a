#pragma once

#include <memory>
#include <string>

#include "content/Prelude.h"
#include "engine/animation/AnimationGraph.h"

namespace engine {
class Assets;
}

namespace content {

/// How everyone on the shared skeleton moves.
///
/// | layer | plays                     | driven by                                                        |
/// |-------|---------------------------|------------------------------------------------------------------|
/// | 0     | idle, walk, run and jump  | "Speed", "Jump"                                                  |
/// | 1     | a rival's punch           | "Hit"                                                            |
/// | 3     | bat or special weapon     | its weight, "Hit"                                                |
/// | 4     | slap hand                 | its weight, "Slap"                                               |
/// | 7     | carrying                  | its weight; swings show through                                  |
/// | 8     | fishing rod               | its weight, "FishingCast", "FishingPull", "FishingComplete",     |
/// |       |                           | "Backtofisingidle"                                               |
/// | 9     | falling and getting up    | "Blow", and for the player "GetUp"                               |
struct PeopleGraphs {
    using Graph = std::shared_ptr<const AnimationGraph>;

    static constexpr int kFallLayer = 9;
    /// The clip event of the moment in a cast at which the line leaves the rod.
    static constexpr const char* kLineCastEvent = "ActiveRodString";
    static constexpr const char* kWaveTrigger = "Wave";

    Graph player;   ///< "Speed" is the square of the stick's tilt.
    Graph rival;    ///< "Speed" is 1 at 6 metres a second. It stands again 1.5 seconds after "Blow".
    Graph preview;  ///< Idles, and waves at `kWaveTrigger`. It has the weapon layers too.

    static const PeopleGraphs& Of(const SceneObject& anywhere);
    /// `name` is the model that holds the clips.
    static PeopleGraphs Load(Assets& assets, const std::string& name);

private:
    std::shared_ptr<const AnimationClip> fallAndLie;
};

}  // namespace content
