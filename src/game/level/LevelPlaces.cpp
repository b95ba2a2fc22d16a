#include "game/level/LevelPlaces.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace game {

using namespace engine;

namespace {

// In metres.
constexpr float kDoorstep = 2;          ///< Out of a shelter's mouth, from which one walks straight in.
constexpr float kPostClearance = 1.5f;  ///< Of the rubble either side of the mouth.

}  // namespace

bool LevelPlaces::IsInRun(Vec3 at) const {
    return HasRun() && PastTheLine(at) >= 0;
}

float LevelPlaces::PastTheLine(Vec3 at) const {
    return runLine ? at.z - runLine->Position().z : 0;
}

Vec3 LevelPlaces::Local(const SceneObject& shelter, Vec3 at) const {
    return glm::inverse(shelter.Matrix()) * Vec4{at, 1};
}

const SceneObject* LevelPlaces::ShelterAt(Vec3 at) const {
    const Vec2 half = shelterFloor / 2.0f;
    for (const auto& shelter : shelters) {
        if (!shelter) continue;
        const Vec3 local = Local(*shelter, at);
        if (std::abs(local.x) <= half.x && local.z >= -half.y && local.z <= half.y + sillReach)
            return shelter.Get();
    }
    return nullptr;
}

Vec3 LevelPlaces::SpotIn(const SceneObject& shelter) const {
    return Flattened(shelter.ToWorld(kForward * shelterSpot));
}

Vec3 LevelPlaces::BackOverTheLine(Vec3 from) const {
    const float lineZ = runLine ? runLine->Position().z : from.z;
    return {std::clamp(from.x, -mouthHalfWidth, mouthHalfWidth), 0, std::min(from.z, lineZ - overTheLine)};
}

Vec3 LevelPlaces::Refuge(Vec3 from) const {
    // Whoever stands in the town is out of the waves' way already, and steps back who is about to go in.
    if (PastTheLine(from) <= -overTheLine) return Flattened(from);
    if (!IsInRun(from)) return {from.x, 0, runLine->Position().z - overTheLine};
    Vec3 nearest = BackOverTheLine(from);
    for (const auto& shelter : shelters) {
        if (!shelter) continue;
        const Vec3 spot = SpotIn(*shelter);
        if (glm::distance(spot, Flattened(from)) < glm::distance(nearest, Flattened(from))) nearest = spot;
    }
    return nearest;
}

std::vector<Vec3> LevelPlaces::WayTo(Vec3 from, Vec3 to) const {
    std::vector<Vec3> corners{from};
    for (const auto& shelter : shelters) {
        if (!shelter || glm::distance(Flattened(to), SpotIn(*shelter)) > 0.01f) continue;
        // Straight in where that line goes through the mouth, clear of its posts; else by its doorstep.
        const Vec3 local = Local(*shelter, from);
        const float mouth = shelterFloor.y / 2;
        const float across =
            local.z <= mouth ? local.x : local.x * (mouth - shelterSpot) / (local.z - shelterSpot);
        if (std::abs(across) > shelterFloor.x / 2 - kPostClearance)
            corners.push_back(Flattened(shelter->ToWorld(kForward * (mouth + kDoorstep))));
    }
    corners.push_back(to);
    return corners;
}

}  // namespace game
