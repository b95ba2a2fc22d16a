#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/AdFormat.h"

namespace engine {
class Image;
class Text;
class World;
}  // namespace engine

namespace services {

/// A full-screen ad: a picture with a close button, or for a rewarded one a short show of pictures with a
/// countdown. The world is paused beneath it, so HouseAdStage moves it on.
class HouseAdScreen final : public engine::Component {
public:
    static constexpr int kSortOrder = 100;
    static constexpr float kVideoSeconds = 5;

    engine::Event<> clicked;
    engine::Event<> watchedToEnd;  ///< Rewarded ads only.

    /// `turn` picks the picture.
    static HouseAdScreen& Create(engine::World& world, AdFormat format, int turn);

    explicit HouseAdScreen(int turn) : turn(turn) {}

    void Advance(float seconds);
    bool IsCloseRequested() const { return closeRequested; }

private:
    void Build(AdFormat format);
    void AddCountdown();
    void ShowProgress();

    int turn;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Image> progress;  ///< None unless the ad is rewarded.
    engine::Ref<engine::Text> caption;
    int slide = 0;
    int secondsShown = -1;
    float elapsed = 0;
    bool closeRequested = false;
};

}  // namespace services
