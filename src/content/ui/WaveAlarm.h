#pragma once

#include "content/Prelude.h"

namespace engine {
class Text;
}

namespace content {

/// Goes on the object that a wave mover shows while a wave is under way. As one nearly always is, it lets the
/// banner through only for a player in the run, or about to go in, on whom a wave is closing, and says how
/// far off that is.
class WaveAlarm final : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> waves;  ///< Its children roll towards -z.
    Ref<SceneObject> banner;
    Ref<Text> caption;
    float lineZ = 0;  ///< Where the run begins.
    float approach =
        0;  ///< Metres before the line from which a wave is announced, to whoever is about to go in.
    float range = 0;  ///< Metres within which a wave is announced.
    /// Hangs over the nearest place that the waves do not reach while the banner is shown: a shelter, or the
    /// town behind the line.
    Ref<SceneObject> beacon;
    Ref<SceneObject> pointer;  ///< On screen, an arrow pointing up that is turned towards the beacon.
    std::vector<Ref<SceneObject>> shelters;  ///< In their middles, facing the run.

private:
    void OnLateUpdate(float dt) override;
    void OnDisable() override {
        SetActive(banner, false);
        SetActive(beacon, false);
        SetActive(pointer, false);
    }

    /// Metres to the nearest wave that has not passed `z`; infinite when there is none.
    float GapAhead(float z) const;
    /// The nearest place out of the waves' way, on the ground.
    Vec3 Refuge(Vec3 from) const;
    void Point(Vec3 from, Vec3 to);
};

}  // namespace content
