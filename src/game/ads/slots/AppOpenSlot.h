#pragma once

#include "game/ads/slots/AdSlot.h"

namespace game {

/// The mediation network's app-open ad. A failed load waits for the next request to show.
class AppOpenSlot final : public AdSlot {
public:
    using AdSlot::AdSlot;

    void InitializeAppOppen();
    void LoadAppOpen();
    void ShowAppOpen();

private:
    bool IsAllowed() const { return Switches().AdAppopen && IsOnline(); }
    void OnLoaded();
};

}  // namespace game
