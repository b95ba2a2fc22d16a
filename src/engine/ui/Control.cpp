/*
 * Gives controls their common looks, dimmed or pushed in, and notes when each was enabled.
 */
#include "engine/ui/Control.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Placement.h"

namespace engine {

namespace {

constexpr Color kDimmed{0.62f, 0.62f, 0.68f, 1};
constexpr Color kPushedIn{0.92f, 0.92f, 0.92f, 1};
constexpr float kSquash = 0.94f;

}  // namespace

void Control::OnEnable() {
    shownAt = GetWorld().Use<Input>().RealTime();
}

void Control::Decorate(Placement& placement) const {
    if (!interactable) placement.tint *= kDimmed;
}

void Control::Squash(Placement& placement, const Sprite& standIn) {
    // Scaling alone would pull the box towards the origin. The shift makes up for it: a centre at
    // 100 goes to 94, plus 6.
    const Vec2 keepCentred = placement.box.Centre() * (1 - kSquash);
    placement.matrix *= ComposeMatrix({keepCentred, 0}, kNoRotation, Vec3{kSquash});
    placement.tint *= kPushedIn;
    if (standIn) placement.standIn = &standIn;
}

}  // namespace engine
