#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A scene's way to the daily panel, which is that of the run's first menu and outlives every scene. The
/// panel closes when this scene ends, so that it never shows over the next.
class DailyRewardsLink final : public engine::Component {
public:
    void OpenPanel();

private:
    void OnDestroy() override;
};

}  // namespace game
