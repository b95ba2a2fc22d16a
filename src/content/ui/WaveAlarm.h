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

private:
    void OnLateUpdate(float dt) override;
    void OnDisable() override { SetActive(banner, false); }

    /// Metres to the nearest wave that has not passed `z`; infinite when there is none.
    float GapAhead(float z) const;
};

}  // namespace content
