#pragma once

#include <map>
#include <set>

#include "services/ads/MediationNetwork.h"
#include "services/ads/house/HouseAdStage.h"

namespace services {

class HouseAdView;

/// A mediation network that serves the game's own ads. They come with the game, are the same for
/// everybody, and earn nothing; so it needs no connection, no consent and no particular key.
class HouseMediationNetwork final : public MediationNetwork, public engine::Tracked {
public:
    explicit HouseMediationNetwork(HouseAdStage& stage) : stage(stage) {}

    bool NeedsConnection() const override { return false; }
    void SetUserConsent(bool /*given*/) override {}
    void Start(const std::string& key, engine::Callback<> onStarted) override;

    void CreateView(AdFormat format, const std::string& unit, AdPosition position) override;
    void SetViewOption(const std::string& unit, const std::string& name, const std::string& value) override;
    void SetViewWidth(const std::string& unit, float width) override;
    void SetViewBackground(const std::string& unit, engine::Color color) override;
    void MoveView(const std::string& unit, AdPosition position) override;
    void ShowView(const std::string& unit) override;
    void HideView(const std::string& unit) override;

    /// Ignored until the network has started.
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return readyUnits.contains(unit); }
    void Show(AdFormat format, const std::string& unit) override;

private:
    HouseAdView* ViewOf(const std::string& unit) const;
    void ReportImpression(AdFormat format, const std::string& unit);

    HouseAdStage& stage;
    bool started = false;
    std::map<std::string, engine::Ref<HouseAdView>> views;
    std::set<std::string> readyUnits;
};

}  // namespace services
