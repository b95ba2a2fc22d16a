#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdPosition.h"

namespace engine {
class Image;
class World;
}  // namespace engine

namespace services {

/// A banner or medium rectangle on the screen, above every scene. It is visible once it is both loaded and
/// shown, and then changes its picture from time to time.
class HouseAdView final : public engine::Component {
public:
    static constexpr int kSortOrder = 90;
    static constexpr float kRefreshSeconds = 45;
    static constexpr engine::Vec2 kBannerSize{320, 50};  ///< In the units of a canvas.
    /// Fits beside a dialog on the narrowest screen.
    static constexpr engine::Vec2 kRectangleSize{288, 240};

    engine::Event<> impression;  ///< A new picture is on the screen.
    engine::Event<> clicked;

    /// A hidden view that lasts until its object is destroyed.
    static HouseAdView& Create(engine::World& world, AdFormat format, AdPosition position);

    HouseAdView(AdFormat format, engine::SceneObject& frame) : format(format), frame(frame) {}

    void SetLoaded();
    void SetShown(bool value);
    void SetPosition(AdPosition value);
    void SetSize(engine::Vec2 value);
    /// Stretches its background from one side of the screen to the other.
    void SetFullWidth(bool value);
    void SetBackground(engine::Color color);
    engine::Vec2 Size() const { return size; }

private:
    void OnUpdate(float dt) override;
    void Arrange();

    AdFormat format;
    engine::SceneObject& frame;
    engine::Ref<engine::Image> picture;
    AdPosition position = AdPosition::TopCentre;
    engine::Vec2 size = format == AdFormat::Banner ? kBannerSize : kRectangleSize;
    bool fullWidth = false;
    bool loaded = false;
    bool shown = false;
    int turn = 0;
    float secondsToRefresh = 0;
};

}  // namespace services
