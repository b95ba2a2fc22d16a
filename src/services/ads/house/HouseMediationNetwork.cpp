/*
 * Answers mediation calls with the game's own pictures and puts the replies off to a later frame
 * through the stage. Small views are kept by unit and changed through ViewOf, which makes calls
 * for an unknown unit do nothing. Full-screen ads need a Load, which marks the unit ready, before
 * each Show, which uses up that mark and queues a turn on the stage.
 */
#include "services/ads/house/HouseMediationNetwork.h"

#include "services/ads/house/HouseAdView.h"

namespace services {

void HouseMediationNetwork::Start(const std::string& /*key*/, engine::Callback<> onStarted) {
    stage.Later({*this, [this, onStarted] {
                     // Set before the callback, so that a Load made from within it is not ignored.
                     started = true;
                     onStarted();
                 }});
}

void HouseMediationNetwork::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
    // A unit whose view still exists keeps it, with its first format and position.
    if (ViewOf(unit)) return;
    HouseAdView& view = HouseAdView::Create(stage.GetWorld(), format, position);
    views[unit] = view;
    view.clicked.Add(*this, [this, format] { EventsOf(format).clicked.Raise(); });
    view.impression.Add(*this, [this, format, unit] { ReportImpression(format, unit); });
    // Tied to the view, so nothing is called if that is destroyed before the next frame.
    stage.Later({view, [this, format, &view] {
                     view.SetLoaded();
                     EventsOf(format).loaded.Raise();
                 }});
}

void HouseMediationNetwork::SetViewOption(const std::string& unit, const std::string& name,
                                          const std::string& value) {
    if (HouseAdView* view = ViewOf(unit); view && name == "adaptive_banner")
        view->SetFullWidth(value == "true");
}

void HouseMediationNetwork::SetViewWidth(const std::string& unit, float width) {
    // The height stays: 320 by 50 with a width of 400 becomes 400 by 50. At full width the new
    // width is stored but has no effect until that is switched off.
    if (HouseAdView* view = ViewOf(unit)) view->SetSize({width, view->Size().y});
}

void HouseMediationNetwork::SetViewBackground(const std::string& unit, engine::Color color) {
    if (HouseAdView* view = ViewOf(unit)) view->SetBackground(color);
}

void HouseMediationNetwork::MoveView(const std::string& unit, AdPosition position) {
    if (HouseAdView* view = ViewOf(unit)) view->SetPosition(position);
}

void HouseMediationNetwork::ShowView(const std::string& unit) {
    if (HouseAdView* view = ViewOf(unit)) view->SetShown(true);
}

void HouseMediationNetwork::HideView(const std::string& unit) {
    if (HouseAdView* view = ViewOf(unit)) view->SetShown(false);
}

void HouseMediationNetwork::Load(AdFormat format, const std::string& unit) {
    if (!started) return;
    stage.Later({*this, [this, format, unit] {
                     // Marked before the event, so that a listener can call Show straight away.
                     // Loading twice still allows only one showing.
                     readyUnits.insert(unit);
                     EventsOf(format).loaded.Raise();
                 }});
}

void HouseMediationNetwork::Show(AdFormat format, const std::string& unit) {
    const Events& listeners = EventsOf(format);
    // Tests and uses up the mark in one step, so a second Show without another Load fails with
    // NotLoaded.
    if (readyUnits.erase(unit) == 0) {
        return stage.Later({*this, [&listeners] { listeners.displayFailed.Raise(AdError::NotLoaded); }});
    }
    stage.Present({
        .format = format,
        .opened = {*this, [this, format, unit] { ReportImpression(format, unit); }},
        .clicked = {*this, [&listeners] { listeners.clicked.Raise(); }},
        .watchedToEnd = {*this, [&listeners] { listeners.rewardEarned.Raise(); }},
        .closed = {*this, [&listeners] { listeners.hidden.Raise(); }},
    });
}

// Null for a unit without a view, and also once its view has been destroyed, as the entry stays in
// the map.
HouseAdView* HouseMediationNetwork::ViewOf(const std::string& unit) const {
    const auto entry = views.find(unit);
    return entry == views.end() ? nullptr : entry->second.Get();
}

void HouseMediationNetwork::ReportImpression(AdFormat format, const std::string& unit) {
    EventsOf(format).revenuePaid.Raise(unit, {0, "house", unit, std::string{NameOf(format)}});
}

}  // namespace services
