#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
}

namespace game {

/// A meter that fills with each tap and drains by itself, until it is full or its time is up.
class TapFillBar final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> barRoot;  ///< Shown while it runs; its own object when unset.
    engine::Ref<engine::Image> fillImage;      ///< Optional.
    float addPerTap = 0.06f;
    float decayPerSecond = 0.1f;
    float maxValue = 1;

    /// Begins empty. `onFinished` is given the final fill.
    void StartBar(float duration, engine::Callback<float> onFinished);
    void AddTap();
    /// Ends the attempt without reporting.
    void StopBar();
    void SetValue(float v);
    /// The fill, from 0 to 1.
    float NormalizedValue() const;

private:
    void OnUpdate(float dt) override;

    void Finish();
    void SetRunning(bool on);

    float timeLeft = 0;  ///< Seconds.
    float value = 0;
    bool running = false;
    engine::Callback<float> onFinish;
};

}  // namespace game
