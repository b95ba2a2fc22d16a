#include "services/ads/house/HouseAdStage.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "services/ads/house/HouseAdScreen.h"

namespace services {

HouseAdStage::HouseAdStage(engine::World& world) : world(world) {
    // Touches are then handed out before this system's turn, so an ad closes in the frame of the tap.
    world.Use<engine::Ui>();
}

void HouseAdStage::OnFrameBegin() {
    // An ad that nobody can see is not being watched.
    if (world.IsInBackground()) return;
    for (const engine::Callback<>& callback : std::exchange(pending, {})) callback();

    const bool wasCovering = static_cast<bool>(screen);
    if (screen && (screen->IsCloseRequested() || !queue.front().opened)) Close();
    if (screen) return screen->Advance(std::min(world.GetTime().unscaledDelta, engine::Time::kLongestFrame));

    while (!queue.empty() && !queue.front().opened) queue.pop_front();
    if (!queue.empty()) {
        Open();
    } else if (wasCovering) {
        world.SetCovered(false);
    }
}

void HouseAdStage::Open() {
    const Showing& showing = queue.front();
    screen = HouseAdScreen::Create(world, showing.format, turn++);
    screen->clicked.Add(*this, showing.clicked);
    screen->watchedToEnd.Add(*this, showing.watchedToEnd);
    world.SetCovered(true);
    showing.opened();
}

void HouseAdStage::Close() {
    screen->Object().SetActive(false);
    screen->Object().Destroy();
    screen = nullptr;
    const engine::Callback<> closed = std::move(queue.front().closed);
    queue.pop_front();
    closed();
}

}  // namespace services
