#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the place for a store's review and update prompts. It has no behaviour.
class StoreReviewAndUpdate final : public engine::Component {
public:
    static inline engine::Ref<StoreReviewAndUpdate> Instace;  ///< Never set.
};

}  // namespace game
