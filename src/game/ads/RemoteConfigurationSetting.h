#pragma once

#include "engine/scene/Component.h"
#include "game/ads/RemoteValues.h"
#include "services/config/FetchResponse.h"

namespace game {

class Ads_Manager;

/// Fetches the remote values once, keeps them for the run, and then starts the ad networks.
class RemoteConfigurationSetting final : public engine::Component, public RemoteValues {
public:
    struct UserAttributes : services::FetchAttributes {};
    struct AppAttributes : services::FetchAttributes {};

    /// Set on the first frame.
    static inline engine::Ref<RemoteConfigurationSetting> instance;

    engine::Ref<Ads_Manager> adsManager;

private:
    void OnStart() override;

    engine::Routine InitializeAndFetch();
    void OnRemoteConfigFetched(const services::FetchResponse& response);
};

}  // namespace game
