#pragma once

#include <span>

#include "content/Prelude.h"

namespace content {

/// A way drawn on the ground, from one's feet to a place, in chevrons that flow towards it, with a beacon
/// hanging over the place.
class SafetyTrail final : public Component {
public:
    static constexpr float kSpacing = 1.6f;  ///< Metres from one chevron to the next.
    static constexpr int kMostChevrons = 40;

    Ref<SceneObject> beacon;
    float beaconHeight = 0;  ///< Metres above the place.

    /// Along the corners, the first at one's feet and the last the place.
    void Show(std::span<const Vec3> corners);
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

    std::vector<Ref<SceneObject>> chevrons;
};

}  // namespace content
