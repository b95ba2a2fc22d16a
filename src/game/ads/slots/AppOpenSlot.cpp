/*
 * Keeps an app-open ad loaded on the mediation network: hiding one loads the next, and a request
 * to show one that is not ready starts a load instead.
 */
#include "game/ads/slots/AppOpenSlot.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "services/ads/MediationNetwork.h"

namespace game {

namespace log = engine::log;
using services::AdFormat;

void AppOpenSlot::InitializeAppOppen() {
    log::Info("Initial AppOpen Mediation");
    auto& events = Mediation().EventsOf(AdFormat::AppOpen);
    events.hidden.Add(*this, &AppOpenSlot::LoadAppOpen);
    events.clicked.Add(*this, [] { log::Info("AppOpen AD is Clicked"); });
    events.revenuePaid.Add(manager, &Ads_Manager::OnAdRevenuePaidEvent);
    events.loaded.Add(*this, &AppOpenSlot::OnLoaded);
    // Comes after the subscriptions, so that the first load's result reaches `OnLoaded`.
    LoadAppOpen();
}

void AppOpenSlot::LoadAppOpen() {
    if (!IsAllowed()) return;
    log::Info("Load AppOpen Mediation");
    Mediation().Load(AdFormat::AppOpen, manager.MediationAppOpen);
}

void AppOpenSlot::ShowAppOpen() {
    if (!IsAllowed()) return;
    log::Info("AppOpen Mediation Show Call");
    if (!Mediation().IsReady(manager.MediationAppOpen)) return LoadAppOpen();
    log::Info("Ready To Show AppOpen Mediation");
    Mediation().Show(AdFormat::AppOpen, manager.MediationAppOpen);
}

void AppOpenSlot::OnLoaded() {
    // The exchange clears the shared flag on the first load even if `FirstAppOpen` is off, so
    // later loads never show an ad by themselves.
    if (!std::exchange(Ads_Manager::firstOpen, false)) return;
    log::Info("FirstOpen AppOpen Ad");
    if (Switches().FirstAppOpen) ShowAppOpen();
}

}  // namespace game
