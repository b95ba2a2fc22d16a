#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Pops its object's children in one after another, then pulses the chosen ones in turn, endlessly.
class LevelButtonsAnimator final : public engine::Component {
public:
    static constexpr float kRestScale = 1.1f;  ///< Where the pop leaves each child.

    float popDuration = 0.35f;         ///< Seconds.
    float popDelay = 0.07f;            ///< Seconds from one child's pop to the next one's.
    std::vector<int> selectedIndices;  ///< The children that pulse, in their order.
    float loopScale = 1.1f;
    float loopDuration = 0.5f;           ///< Seconds out, and as many back.
    float loopDelayBetweenItems = 0.1f;  ///< Seconds.

private:
    void OnStart() override;
    void AnimateAll();
    void PulseSelected();

    std::vector<engine::Ref<engine::SceneObject>> items;
};

}  // namespace game
