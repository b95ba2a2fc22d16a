#pragma once

#include <vector>

#include "content/Prelude.h"

namespace engine {
class Text;
}

namespace content {

class SafetyTrail;

/// Goes on the object that a wave mover shows while a wave is under way. As one nearly always is, it lets the
/// banner through only for a player in the run, or about to go in, on whom a wave is closing, and says how
/// far off each is; it draws the way to the nearest shelter. To whoever stands in a shelter it says that they
/// are safe instead. While the monster chases and no wave closes, it draws the way back over the line.
class WaveAlarm final : public Component {
public:
    static constexpr int kMostReadings = 3;

    Ref<SceneObject> player;
    Ref<SceneObject> waves;  ///< Its children roll towards -z.
    Ref<SceneObject> banner;
    Ref<Text> caption;
    Ref<SceneObject> safe;   ///< Shown in place of the banner to whoever stands in a shelter.
    Ref<SceneObject> chase;  ///< Shown while the monster chases.
    Ref<SafetyTrail> trail;
    float approach =
        0;  ///< Metres before the line from which a wave is announced, to whoever is about to go in.
    float range = 0;  ///< Metres within which a wave is announced, and with it those behind it.

    /// How the banner reads the metres to the waves, nearest first.
    static std::string Reading(const std::vector<float>& gaps);

private:
    void OnLateUpdate(float dt) override;
    void OnDisable() override;

    /// Metres to each wave that has not passed `at`, nearest first.
    std::vector<float> GapsAhead(Vec3 at) const;
};

}  // namespace content
