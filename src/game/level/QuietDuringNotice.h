#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Hides a label while the level's notice speaks for the same thing, so that a label which says what a
/// notice has just said waits its turn instead of competing with it. It fades by the CanvasGroup on its
/// object.
class QuietDuringNotice final : public engine::Component {
public:
    /// What the label speaks for; a notice on behalf of anything else leaves the label shown.
    engine::Ref<const engine::Component> speaker;

private:
    void OnEnable() override { Follow(); }
    void OnUpdate(float /*dt*/) override { Follow(); }

    void Follow();
};

}  // namespace game
