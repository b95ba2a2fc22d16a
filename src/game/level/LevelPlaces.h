#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace game {

/// Where the places of a level lie, said once by the scene, for the components that must know: the line
/// at which the run begins, its mouth, the shelters along it and how high a beacon hangs over a place that
/// is pointed out. A level without a run says nothing of one.
class LevelPlaces final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> runLine;  ///< Across the run's mouth; the run lies towards its +z.
    float runHalfWidth = 0;    ///< Metres from the run's middle to its sides, where the shelters open.
    float mouthHalfWidth = 0;  ///< Metres either side of the line's middle, less a margin.
    float overTheLine = 0;     ///< Metres behind the line, where one is back in the town.
    /// In the middles of their floors, facing out into the run.
    std::vector<engine::Ref<engine::SceneObject>> shelters;
    engine::Vec2 shelterFloor{0};  ///< Metres across a shelter's mouth, and from its mouth to its back.
    /// Metres out of the mouth over which someone still stands on the floor's edge, and is out of reach.
    float sillReach = 0;
    float shelterSpot = 0;   ///< Metres from a shelter's middle towards its mouth: where one waits.
    float beaconHeight = 0;  ///< Metres above a place pointed out.

    /// The newest level's, while it lasts.
    static inline engine::Ref<LevelPlaces> Instance;

    bool HasRun() const { return static_cast<bool>(runLine); }
    /// Over the run line, towards the run. Never in a level without one.
    bool IsInRun(engine::Vec3 at) const;
    /// Metres from the run line, ahead of it towards the run.
    float PastTheLine(engine::Vec3 at) const;

    /// The shelter on whose floor `at` lies, if any.
    const engine::SceneObject* ShelterAt(engine::Vec3 at) const;
    /// Where one waits in a shelter, on the ground.
    engine::Vec3 SpotIn(const engine::SceneObject& shelter) const;
    /// The nearest point behind the line, on the ground.
    engine::Vec3 BackOverTheLine(engine::Vec3 from) const;
    /// The nearest place out of the run: a shelter's spot, or the town behind the line. On the ground.
    engine::Vec3 Refuge(engine::Vec3 from) const;
    /// The corners of a way on foot from `from` to `to`, both included: into a shelter through its mouth.
    std::vector<engine::Vec3> WayTo(engine::Vec3 from, engine::Vec3 to) const;

private:
    void OnCreate() override { Instance = this; }

    engine::Vec3 Local(const engine::SceneObject& shelter, engine::Vec3 at) const;
};

}  // namespace game
