/*
 * Gathers the scene's fixed solids, area marks and gates, bakes them into a mesh and hands it to
 * Navigation, then takes it away again on destruction. Areas use the labels 0 to 14 and gates
 * those from 15 up, so that each baked gate has polygons of its own.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<Shape> FixedSolids(const World& world, LayerMask layers) {
    std::vector<Shape> solids;
    for (const Collider* collider : world.FindAll<Collider>()) {
        const SceneObject& object = collider->Object();
        if (!collider->IsEnabled() || collider->IsTrigger() || !layers.Contains(object.layer)) continue;
        if (object.GetInParents<RigidBody>() || object.GetInParents<NavAgent>() ||
            object.GetInParents<NavGate>())
            continue;
        solids.push_back(collider->WorldShape());
    }
    return solids;
}

Shape BoxAround(const SceneObject& object, Vec3 size) {
    // The absolute value allows for mirrored scales: size 4 at scale -0.5 gives a half size of 1.
    return {object.Position(), object.Rotation(), glm::abs(size * object.Scale()) * 0.5f};
}

std::vector<GroundMark> AreaMarks(const World& world) {
    std::vector<GroundMark> marks;
    for (const NavArea* area : world.FindAll<NavArea>()) {
        // An area of 15 or more would pass for a gate's label.
        if (area->area >= 0 && area->area < kAreaCount) {
            marks.push_back({BoxAround(area->Object(), area->size), area->area});
        } else {
            log::Error("'{}' names navigation area {}, which does not exist.", area->Object().name,
                       area->area);
        }
    }
    return marks;
}

int AreaAt(Vec3 point, const std::vector<GroundMark>& marks) {
    int area = 0;
    // The last match wins, as in the bake. Gate labels are passed over, so that overlapping gates
    // still find the area beneath them.
    for (const auto& [box, label] : marks) {
        point.y = box.center.y;
        if (label < kAreaCount && glm::distance(box.ClosestPoint(point), point) < 0.01f) area = label;
    }
    return area;
}

}  // namespace

void NavMesh::OnCreate() {
    std::vector<GroundMark> marks = AreaMarks(GetWorld());
    std::vector<WalkMesh::Gate> gates;
    // Inactive gates need polygons too, since they may be enabled after the bake.
    for (NavGate* gate : GetWorld().FindAll<NavGate>(Search::IncludeInactive)) {
        // The label follows the index: gate 0 has 15, and gate 47 has 62, the last that fits. Gate
        // marks come after the area marks and cover them, which is why each gate keeps the area
        // beneath it.
        const int label = kAreaCount + static_cast<int>(gates.size());
        if (label >= kMostGroundLabels) {
            log::Error("The navigation mesh has no room for the gate '{}'.", gate->Object().name);
            continue;
        }
        Shape box = BoxAround(gate->Object(), gate->size);
        // Widens the gate by the same clearance that the mesh keeps from solids.
        box.radius = kWallClearance;
        gates.push_back({gate, AreaAt(box.center, marks)});
        marks.push_back({box, label});
    }

    Owned<dtNavMesh> baked = BakeMesh(FixedSolids(GetWorld(), layers), marks);
    if (!baked) return log::Error("'{}' found no ground for a navigation mesh.", Object().name);
    GetWorld().Use<Navigation>().SetMesh(
        std::make_unique<WalkMesh>(std::move(baked), std::move(gates), reachableFrom));
}

void NavMesh::OnDestroy() {
    GetWorld().Use<Navigation>().SetMesh(nullptr);
}

}  // namespace engine
