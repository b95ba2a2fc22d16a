#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
struct CastHit;
}

namespace game {

/// Orbits the player, pulls in before walls and looks over what hides the player. Put the camera itself
/// on a child of this object, so that shakes do not disturb the following.
class ThirdPersonCameraPro final : public engine::Component {
public:
    // Lengths are in metres, angles in degrees, and rates per second.

    engine::Vec3 pivotOffset{0, 1.7f, 0};     ///< Of the focus: x along the player's right; z is unused.
    engine::Vec3 shoulderOffset{0.5f, 0, 0};  ///< Of the camera, in the orbit's frame.
    float sensitivityX = 4;                   ///< Degrees for one unit of the axis.
    float sensitivityY = 4;
    float minVerticalAngle = -60;  ///< A negative pitch puts the camera below the focus.
    float maxVerticalAngle = 30;

    float defaultDistance = 8;
    float minDistance = 0.5f;
    float maxDistance = 6;  ///< Limits nothing.
    float comfortableMinDistance = 3;

    engine::LayerMask collisionLayers;
    float collisionRadius = 0.2f;
    float collisionDamping = 10;
    float wallHeightBoost = 0.75f;  ///< The lift when pulled in all the way.
    float wallBoostSpeed = 6;
    float indoorCeilingCheck = 1.5f;
    float indoorDistanceReduction = 1.5f;
    float viewCheckRadius = 0.25f;
    int viewResolveSteps = 3;
    float viewResolveStepHeight = 0.35f;

    float pivotSmooth = 20;
    float lookSmooth = 12;
    std::string inputX = "Mouse X";
    std::string inputY = "Mouse Y";

    /// Binds the camera to the player; false while there is none. `snap` puts a newly bound camera behind
    /// the player at once.
    bool ResolveTarget(bool snap);
    /// Puts the camera behind the player at once, as a snap on binding does, and lets its distance come to
    /// rest there in the next frame: for a jump that means to turn the player round. Nothing else turns
    /// the view but the look axes.
    void SnapBehindPlayer();

private:
    void OnStart() override { ResolveTarget(true); }
    void OnLateUpdate(float dt) override;

    void SnapBehindTarget();
    void Place(float dt);
    engine::Quat Orbit();
    /// Says whether something stands between the focus and the preferred place. With `settle`, the
    /// distance and lift are where they would come to rest.
    bool FitDistance(engine::Vec3 shoulder, engine::Vec3 back, float dt, bool settle);
    engine::Vec3 ClearView(engine::Vec3 wanted, bool pulledIn) const;
    std::optional<engine::CastHit> CastToFocus(engine::Vec3 from) const;

    float _currentX = 0;  ///< Yaw.
    float _currentY = 0;  ///< Pitch.
    float _currentDistance = 0;
    engine::Vec3 _currentFocusPosition = engine::kZero;
    float _currentHeightOffset = 0;
    float _distanceVelocity = 0;
    float _heightVelocity = 0;
    engine::Ref<engine::SceneObject> _target;
    bool _settle = false;  ///< The next late step places the camera where it would come to rest.
};

}  // namespace game
