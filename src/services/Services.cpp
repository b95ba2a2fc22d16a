/*
 * Creates the services and registers each with the world under the interface by which it is asked
 * for. The settings are fetched first, because the remote configuration and the report file are
 * built from them. Both ad networks work on one shared stage.
 */
#include "services/Services.h"

#include "engine/core/Assets.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "services/ServiceSettings.h"
#include "services/ads/house/HouseMediationNetwork.h"
#include "services/ads/house/HouseSecondNetwork.h"
#include "services/config/JsonRemoteConfig.h"
#include "services/reporting/ReportFile.h"

namespace services {
namespace {

/// Makes the world the owner of a service that takes no part in its frames.
template <class T>
struct Owned final : engine::System {
    template <class... Args>
    explicit Owned(Args&&... args) : service(std::forward<Args>(args)...) {}

    T service;
};

}  // namespace

void ProvideServices(engine::World& world, const std::string& dataFolder) {
    const auto& settings = ServiceSettings::Of(world.Service<engine::Assets>());

    auto& stage = world.Use<HouseAdStage>();
    // The world keeps the wrapper, and what it provides is a reference to the service inside,
    // which is good for as long as the wrapper lives.
    world.Provide<MediationNetwork>(world.AddSystem<Owned<HouseMediationNetwork>>(stage).service);
    world.Provide<SecondNetwork>(world.AddSystem<Owned<HouseSecondNetwork>>(stage).service);

    world.Provide<RemoteConfig>(world.AddSystem<JsonRemoteConfig>(
        settings.configAddress, settings.configLimits, dataFolder + "/remote_config.json"));

    auto& reports = world.AddSystem<Owned<ReportFile>>(dataFolder + "/reports.jsonl", settings.reportBytes,
                                                       world.Service<engine::WallClock>());
    // One object serves both interfaces, so both kinds of report share one file and one size
    // limit.
    world.Provide<Analytics>(reports.service);
    world.Provide<Attribution>(reports.service);
}

}  // namespace services
