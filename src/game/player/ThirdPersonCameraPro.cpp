/*
 * Keeps a yaw and pitch driven by the look axes and places the camera on that orbit round a
 * smoothed focus near the player. In each late step Place moves the focus, turns the orbit, lets
 * FitDistance shorten the arm before walls and ceilings, and has ClearView look for a spot with a
 * view of the focus. Distance, lift and focus carry over between frames, so a snap has to set them
 * as well as the position.
 */
#include "game/player/ThirdPersonCameraPro.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstPitch = -30;

// Turns a rate into the time that SmoothDamp takes: 10 gives 0.1 s. The floor keeps a rate of zero
// from dividing by zero.
float SmoothTime(float rate) {
    return 1 / std::max(rate, 0.01f);
}

}  // namespace

bool ThirdPersonCameraPro::ResolveTarget(bool snap) {
    const auto& manager = GameManager::Instance;
    if (!manager || !manager->playerActionMaster) return false;
    SceneObject& player = manager->playerActionMaster->Object();
    // Compared in each call, so a new player object is taken up without further setup.
    if (_target == &player) return true;

    _target = player;
    if (snap) SnapBehindTarget();
    return true;
}

void ThirdPersonCameraPro::SnapBehindPlayer() {
    if (!ResolveTarget(false)) return;
    SnapBehindTarget();
    _settle = true;
}

void ThirdPersonCameraPro::SnapBehindTarget() {
    _currentX = ToEuler(_target->Rotation()).y;
    _currentY = std::clamp(kFirstPitch, minVerticalAngle, maxVerticalAngle);
    _currentDistance = std::max(defaultDistance, minDistance);
    _currentFocusPosition = _target->Position() + Vec3{pivotOffset.x, pivotOffset.y, 0};
    // Leaves pitch and walls out; the next late step brings both in.
    Object().SetPosition(_currentFocusPosition - _target->Forward() * _currentDistance);
    Object().LookAt(_currentFocusPosition);
}

void ThirdPersonCameraPro::OnLateUpdate(float dt) {
    // Without a player this returns before _settle is cleared, so a requested settle waits for
    // one.
    if (!ResolveTarget(false)) return;
    Place(dt);
    _settle = false;
}

void ThirdPersonCameraPro::Place(float dt) {
    const Vec3 focus = _target->Position() + kUp * pivotOffset.y + _target->Right() * pivotOffset.x;
    const Quat orbit = Orbit();
    const Vec3 back = orbit * -kForward;
    const Vec3 shoulder = orbit * shoulderOffset;
    // At 50 frames a second the focus covers 0.02 * 20 = 0.4 of its gap in a frame, unless it
    // settles.
    _currentFocusPosition = _settle ? focus : Lerp(_currentFocusPosition, focus, dt * pivotSmooth);

    // Must run before the wanted place is worked out, as it updates the distance and lift used
    // there.
    const bool pulledIn = FitDistance(shoulder, back, dt, _settle);
    const Vec3 wanted =
        _currentFocusPosition + kUp * _currentHeightOffset + shoulder + back * _currentDistance;
    const Vec3 place = ClearView(wanted, pulledIn);
    Object().SetPosition(_settle ? place : Lerp(Object().Position(), place, dt * lookSmooth));
    Object().LookAt(_currentFocusPosition);
}

Quat ThirdPersonCameraPro::Orbit() {
    const Input& input = GetWorld().Use<Input>();
    _currentX += input.Axis(inputX) * sensitivityX;
    // The stored pitch itself is clamped, so pushing on past a limit builds up nothing to unwind.
    _currentY = std::clamp(_currentY - input.Axis(inputY) * sensitivityY, minVerticalAngle, maxVerticalAngle);
    return FromEuler({_currentY, _currentX, 0});
}

bool ThirdPersonCameraPro::FitDistance(Vec3 shoulder, Vec3 back, float dt, bool settle) {
    Physics& physics = GetWorld().Use<Physics>();
    const float preferred = std::max({defaultDistance, minDistance, comfortableMinDistance});
    const auto wall = physics.SphereCast(_currentFocusPosition, collisionRadius, shoulder + back * preferred,
                                         preferred, collisionLayers);
    float distance = wall ? std::clamp(wall->distance - collisionRadius, minDistance, preferred) : preferred;
    float lift = 0;
    // With the defaults, a wall met at 3.2 m gives a distance of 3, and a lift of 0.75 * (8 - 3) /
    // 7.5 = 0.5. The divisor cannot be zero here, since a distance below preferred means that
    // preferred exceeds minDistance.
    if (distance < preferred) lift = wallHeightBoost * (preferred - distance) / (preferred - minDistance);

    if (physics.Raycast(_currentFocusPosition, kUp, indoorCeilingCheck, collisionLayers)) {
        // Under a low ceiling an open 8 m becomes 6.5, with a lift of at least 0.375.
        distance = std::max(minDistance, distance - indoorDistanceReduction);
        lift = std::max(lift, wallHeightBoost * 0.5f);
    }

    if (settle) {
        _currentHeightOffset = lift;
        _currentDistance = distance;
        // Old velocities would carry the camera away from the place where it has just settled.
        _heightVelocity = _distanceVelocity = 0;
    } else {
        _currentHeightOffset =
            SmoothDamp(_currentHeightOffset, lift, _heightVelocity, SmoothTime(wallBoostSpeed), dt);
        _currentDistance =
            SmoothDamp(_currentDistance, distance, _distanceVelocity, SmoothTime(collisionDamping), dt);
    }
    return wall.has_value();
}

/// `wanted`, or when the focus is hidden from there, a place nearer to it and if that helps higher up.
Vec3 ThirdPersonCameraPro::ClearView(Vec3 wanted, bool pulledIn) const {
    const auto obstacle = CastToFocus(wanted);
    // The player's own collider does not count as hiding the focus.
    if (!obstacle || _target == &obstacle->collider->Object()) return wanted;

    const float pull =
        std::max(pulledIn ? minDistance : comfortableMinDistance, obstacle->distance - viewCheckRadius);
    const Vec3 nearer = _currentFocusPosition + Normalized(wanted - _currentFocusPosition) * pull;
    // Tries 0.35, 0.7 and 1.05 m above the nearer place and takes the first with a clear cast. If
    // none is clear, the nearer place itself is used.
    for (int step = 1; step <= viewResolveSteps; ++step) {
        const Vec3 raised = nearer + kUp * (viewResolveStepHeight * static_cast<float>(step));
        if (!CastToFocus(raised)) return raised;
    }
    return nearer;
}

std::optional<CastHit> ThirdPersonCameraPro::CastToFocus(Vec3 from) const {
    const Vec3 way = _currentFocusPosition - from;
    // The cast is as long as the way to the focus, so nothing well beyond the focus counts as an
    // obstacle.
    return GetWorld().Use<Physics>().SphereCast(from, viewCheckRadius, way, glm::length(way),
                                                collisionLayers);
}

}  // namespace game
