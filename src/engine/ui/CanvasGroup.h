#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object and all below it. At 0 they take no touches either.
class CanvasGroup final : public Component {
public:
    float alpha = 1;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

}  // namespace engine
