/*
 * Shrinks the children to nothing, pops them in with staggered delays and loops one sequence that
 * pulses the selected ones.
 */
#include "game/effects/LevelButtonsAnimator.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::Tween;

void LevelButtonsAnimator::OnStart() {
    for (const auto& child : Object().Children()) {
        items.emplace_back(child.get());
        child->SetLocalScale(0);
    }
    AnimateAll();
    PulseSelected();
}

void LevelButtonsAnimator::AnimateAll() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Tween pop = ScaleTo(*items[i], kRestScale, popDuration).WithEase(Ease::OutBack);
        GetWorld().Use<engine::Tweens>().Play(*this, pop.WithDelay(popDelay * static_cast<float>(i)));
    }
}

void LevelButtonsAnimator::PulseSelected() {
    Tween round = Tween::Sequence();
    // Waits for the last pop to end: with five children and the defaults, 0.35 + 4 * 0.07 = 0.63
    // seconds. It belongs to the looped sequence, so the same pause opens each round.
    round.AppendInterval(popDuration + popDelay * static_cast<float>(std::ssize(items) - 1));
    for (const int index : selectedIndices) {
        // An index without a child is passed over; a repeated one pulses again.
        if (index < 0 || index >= std::ssize(items)) continue;
        Tween pulse = ScaleTo(*items[static_cast<std::size_t>(index)], loopScale, loopDuration);
        round.Append(pulse.WithEase(Ease::InOutSine).WithLoops(2, engine::LoopType::BackAndForth))
            .AppendInterval(loopDelayBetweenItems);
    }
    GetWorld().Use<engine::Tweens>().Play(*this, round.WithLoops(Tween::kEndless));
}

}  // namespace game
