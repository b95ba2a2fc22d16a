#pragma once

#include "engine/scene/Component.h"

namespace game {

class Ads_Manager;

/// A single instance that knows the ad manager. A later copy destroys its object.
class PlayerPrefManager final : public engine::Component {
public:
    static inline engine::Ref<PlayerPrefManager> Instance;

    engine::Ref<Ads_Manager> mediation;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
