#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"

namespace game {

/// The sum of `weightOf(entry)`, which gives none for an entry that takes no part in a choice.
template <class T, class WeightOf>
float TotalWeight(const std::vector<T>& list, WeightOf weightOf) {
    float total = 0;
    for (const T& entry : list) total += std::optional<float>{weightOf(entry)}.value_or(0);
    return total;
}

/// The first entry whose running sum of weights reaches a random share of their total. None, and no
/// draw, when that total is not above 0.
template <class T, class WeightOf>
const T* ChooseWeighted(const std::vector<T>& list, engine::Random& random, WeightOf weightOf) {
    const float total = TotalWeight(list, weightOf);
    if (total <= 0) return nullptr;

    // The running sum ends on exactly the total, so even the highest draw finds an entry.
    const float pick = total * random.Value();
    float sum = 0;
    for (const T& entry : list) {
        const std::optional<float> weight = weightOf(entry);
        if (!weight) continue;
        sum += *weight;
        if (sum >= pick) return &entry;
    }
    return nullptr;
}

}  // namespace game
