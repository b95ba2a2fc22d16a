#pragma once

#include <future>

#include "engine/core/Event.h"
#include "services/config/ConfigValues.h"
#include "services/config/FetchResponse.h"

namespace services {

/// Settings that can be changed without a new release of the game.
class RemoteConfig {
public:
    /// Raised once for each fetch, later and on the main thread, whether or not the server answered.
    engine::Event<const FetchResponse&> fetchCompleted;

    virtual ~RemoteConfig() = default;

    /// Prepares what a fetch stands on. The task carries an exception if that failed.
    virtual std::future<void> InitializeCore() = 0;
    virtual void Fetch(const FetchAttributes& user, const FetchAttributes& app) = 0;

    /// What the last fetch came up with.
    virtual const ConfigValues& Values() const = 0;
};

}  // namespace services
