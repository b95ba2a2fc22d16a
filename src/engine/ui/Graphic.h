#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// What images and texts share: each fills its object's rectangle, in a colour. An object shows at most one
/// of each, the text over the image.
class Graphic : public Component {
public:
    Color color = kWhite;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    Graphic() = default;
};

}  // namespace engine
