#pragma once

#include "game/ads/AdsTest.h"

namespace test {

/// A world for the menus, whose ad network always has a video and an interstitial ready.
class MenuTest : public AdsTest {
protected:
    MenuTest() { mediation.ready = {"video", "inter"}; }

    engine::SceneObject& NewHidden(std::string name) {
        engine::SceneObject& object = NewObject(std::move(name));
        object.SetActive(false);
        return object;
    }

    /// Watches to its end the video that has just been asked for.
    void WatchVideo() {
        EXPECT_THAT(mediation.calls.Take(), testing::Contains("show video"));
        EventsOf(Rewarded).rewardEarned.Raise();
    }

    /// Which network, if any, `action` asks for an interstitial.
    template <class Action>
    std::string InterstitialOf(Action action) {
        mediation.calls.Take();
        second.calls.Take();
        action();

        const auto shows = [](CallList& calls) { return std::ranges::count(calls.Take(), "show inter") > 0; };
        return std::string{shows(mediation.calls) ? "mediation" : ""} + (shows(second.calls) ? "second" : "");
    }
};

}  // namespace test
