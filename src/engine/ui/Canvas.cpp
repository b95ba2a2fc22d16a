/*
 * Works out how visible a world canvas is, and keeps each enabled canvas in its list in Ui.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

float Canvas::AlphaAt(float distance) const {
    if (distance >= fadeEnd) return 0;
    // With a nearFade of 4, opacity is 1 at 4 metres, 0.5 at 3.5 and 0 from 3 inwards.
    if (distance < nearFade) return Clamp01(4 * distance / nearFade - 3);
    return distance <= fadeStart ? 1 : (fadeEnd - distance) / (fadeEnd - fadeStart);
}

float Canvas::FacingFrom(Vec3 eye) const {
    if (faceCamera) return 1;
    const Vec3 toEye = eye - Object().Position();
    const float distance = glm::length(toEye);
    return distance > 0 ? std::abs(glm::dot(Object().Forward(), toEye / distance)) : 1;
}

void Canvas::OnEnable() {
    GetWorld().Use<Ui>().ListFor(*this).push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetWorld().Use<Ui>().ListFor(*this), this);
}

}  // namespace engine
