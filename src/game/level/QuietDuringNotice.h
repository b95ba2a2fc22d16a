#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Hides a label while the level's notice shows, so that a label which says what a notice has just said
/// waits its turn instead of competing with it. It fades by the CanvasGroup on its object.
class QuietDuringNotice final : public engine::Component {
public:
    /// How the notices begin that say what the label says; any other notice leaves the label shown.
    std::string noticesStartingWith;

private:
    void OnEnable() override { Follow(); }
    void OnUpdate(float /*dt*/) override { Follow(); }

    void Follow();
};

}  // namespace game
