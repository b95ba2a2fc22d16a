/*
 * Turns boxes into a walkable Detour mesh. The faces of every solid are drawn into a Recast height
 * field, which is filtered, compacted and worn away at its edges; then marks relabel the cells,
 * and regions, contours and polygons are built from them. ToDetour packs the polygons into one
 * tile. The order matters, as each stage reads what the one before it left, and a failure at any
 * stage ends in a null mesh.
 */
#include "engine/navigation/MeshBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace engine {
namespace {

// Metres. The cell's size decides how long a bake takes.
constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.05f;
constexpr float kHeadroom = 1.8f;
constexpr float kHighestStep = 0.35f;
constexpr float kLongestEdge = 16;
constexpr float kHeightSampleDistance = 4;
constexpr float kHeightError = 0.1f;

// Slopes of up to about 45 degrees count as ground, the cosine of 45.6 degrees being 0.7.
constexpr float kLeastGroundNormalY = 0.7f;
constexpr float kEdgeErrorInCells = 0.9f;
// A cell covers a quarter of a square metre, so islands under 4 square metres are dropped, and
// regions under 100 are merged with a neighbour where possible.
constexpr int kSmallestIslandInCells = 16;
constexpr int kSmallestRegionInCells = 400;
// The added half rounds to the nearest cell: 1.8 / 0.05 gives 36, and 0.35 / 0.05 below gives 7
// even if the quotient comes out as 6.9999.
constexpr int kHeadroomInCells = static_cast<int>(kHeadroom / kCellHeight + 0.5f);
constexpr int kHighestStepInCells = static_cast<int>(kHighestStep / kCellHeight + 0.5f);

/// Recast keeps area 0 for what cannot be walked on.
constexpr unsigned char AreaOf(int label) {
    // Labels from 0 to 62 become areas from 1 to 63, the largest that Recast's six bits hold.
    return static_cast<unsigned char>(label + 1);
}

/// The corners, in order, of the face of the box around `shape` on one `side` (1 or -1) of an axis.
std::array<Vec3, 4> Face(const Shape& shape, int axis, float side) {
    // The radius widens the box on all sides, so halfSize 0 with radius 0.5 gives the faces of a 1
    // metre cube. The other two axes follow in a cycle: 2 and 0 for axis 1.
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    const Vec3 half = shape.halfSize + shape.radius;
    const auto arm = [&](int index) { return axes[index % 3] * half[index % 3]; };
    const Vec3 middle = shape.center + arm(axis) * side;
    const Vec3 u = arm(axis + 1);
    const Vec3 v = arm(axis + 2);
    return {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
}

// Needs at least one solid. If the lowest point is -0.2, the field starts at -1 - 1 + 0.0005 =
// -1.9995, so a floor at 0 lies 39.99 cells up and rounds to 40. Without the small offset a
// rounding error could make that 41.
AlignedBox FieldBounds(const std::vector<Shape>& solids) {
    AlignedBox all = solids.front().Bounds();
    for (const Shape& solid : solids) {
        const AlignedBox bounds = solid.Bounds();
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    }
    // Recast rounds heights up, so floors at round heights are put just below the top of a cell.
    all.min.y = std::floor(all.min.y) - 1 + 0.0005f;
    all.max.y += kHeadroom;
    return all;
}

bool Rasterize(rcContext& context, const Shape& solid, rcHeightfield& field) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // An upright box has 1 on top, 0 on its sides and -1 below: the top becomes ground,
            // the sides obstacles, and the bottom is skipped.
            const float normalY = glm::mat3_cast(solid.rotation)[axis].y * side;
            if (normalY <= -kLeastGroundNormalY) continue;  // The sides already shut off what lies below.
            const unsigned char area = normalY >= kLeastGroundNormalY ? AreaOf(0) : RC_NULL_AREA;
            const auto [a, b, c, d] = Face(solid, axis, side);
            if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, kHighestStepInCells) ||
                !rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, area, field, kHighestStepInCells))
                return false;
        }
    }
    return true;
}

bool FindGround(rcContext& context, const std::vector<Shape>& solids, rcCompactHeightfield& ground) {
    const AlignedBox bounds = FieldBounds(solids);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCellSize, &width, &depth);
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, width, depth, &bounds.min.x, &bounds.max.x, kCellSize,
                             kCellHeight))
        return false;
    for (const Shape& solid : solids) {
        if (!Rasterize(context, solid, field)) return false;
    }
    // Turns an obstacle into ground when it rises at most 7 cells above a walkable span, so that
    // it can be stepped on. The headroom filter comes second and so checks these spans as well.
    rcFilterLowHangingWalkableObstacles(&context, kHighestStepInCells, field);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomInCells, field);
    // Erosion takes 0.5 / 0.5 = 1 cell off the edges of the ground.
    return rcBuildCompactHeightfield(&context, kHeadroomInCells, kHighestStepInCells, field, ground) &&
           rcErodeWalkableArea(&context, static_cast<int>(kWallClearance / kCellSize), ground);
}

// Turns areas back into labels, 16 into 15 for example. The polygons leave here without flags, and
// a Detour filter refuses such polygons until flags are set.
Owned<dtNavMesh> ToDetour(rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    for (int i = 0; i < polygons.npolys; ++i) polygons.areas[i] -= AreaOf(0);
    // Recast lifts these by a cell, which would make walkers hover.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= kCellHeight;

    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .walkableHeight = kHeadroom,
                                 .walkableRadius = kWallClearance,
                                 .walkableClimb = kHighestStep,
                                 .cs = kCellSize,
                                 .ch = kCellHeight,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) ||
        dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh owns the data only once init has succeeded. The pointer is still null if no
        // data was made, which dtFree accepts.
        dtFree(data);
        mesh.reset();
    }
    return mesh;
}

}  // namespace

Owned<dtNavMesh> BakeMesh(const std::vector<Shape>& solids, const std::vector<GroundMark>& marks) {
    rcContext context{false};
    const Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    if (solids.empty() || !FindGround(context, solids, *ground)) return {nullptr, dtFreeNavMesh};

    for (const GroundMark& mark : marks) {
        // Only the outline counts, since it is stretched over the whole height of the field. Cells
        // that erosion cleared stay cleared, as marking passes over them.
        const auto outline = Face(mark.box, 1, 1);
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), ground->bmin[1],
                             ground->bmax[1], AreaOf(mark.label), *ground);
    }

    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    const Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    // Watershed regions take longer than monotone ones, whose slivers lead paths on long detours.
    const bool built =
        rcBuildDistanceField(&context, *ground) &&
        rcBuildRegions(&context, *ground, 0, kSmallestIslandInCells, kSmallestRegionInCells) &&
        rcBuildContours(&context, *ground, kEdgeErrorInCells, static_cast<int>(kLongestEdge / kCellSize),
                        *contours) &&
        rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleDistance, kHeightError, *heights);
    if (!built) return {nullptr, dtFreeNavMesh};
    return ToDetour(*polygons, *heights);
}

}  // namespace engine
