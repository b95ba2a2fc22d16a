#pragma once

#include "services/ads/SecondNetwork.h"
#include "services/ads/house/HouseAdStage.h"

namespace services {

/// A second network that serves the game's own ads, whatever the unit. They earn nothing.
class HouseSecondNetwork final : public SecondNetwork, public engine::Tracked {
public:
    explicit HouseSecondNetwork(HouseAdStage& stage) : stage(stage) {}

    void Start(engine::Callback<const std::vector<AdapterStatus>&> onStarted) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerShape shape,
                                             BannerEdge edge) override;
    void Load(AdFormat format, const std::string& unit, const AdRequest& request,
              engine::Callback<AdLoadResult&> onDone) override;

private:
    HouseAdStage& stage;
};

}  // namespace services
