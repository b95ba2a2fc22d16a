#include "engine/ui/Canvas.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

float Canvas::AlphaAt(float distance) const {
    if (distance >= fadeEnd) return 0;
    if (distance < nearFade) return Clamp01(4 * distance / nearFade - 3);
    return distance <= fadeStart ? 1 : (fadeEnd - distance) / (fadeEnd - fadeStart);
}

void Canvas::OnEnable() {
    GetWorld().Use<Ui>().ListFor(*this).push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetWorld().Use<Ui>().ListFor(*this), this);
}

}  // namespace engine
