#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Image;
}

namespace game {

/// Cross-fades from each image to the next, endlessly, for as long as it is enabled.
class RelaxingImageFader final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> images;
    float fadeDuration = 1.2f;     ///< Seconds.
    float displayDuration = 1.5f;  ///< Seconds.
    float minAlpha = 0;
    float maxAlpha = 1;
    engine::Ease fadeEase = engine::Ease::InOutSine;
    bool useUnscaledTime = false;

private:
    void OnCreate() override;
    void OnEnable() override { BuildSequence(); }
    void OnDisable() override { sequence.Kill(); }

    void BuildSequence();
    engine::Tween Fade(std::size_t index, float alpha) const;

    engine::TweenHandle sequence;
};

}  // namespace game
