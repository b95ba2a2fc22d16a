/*
 * Narrows a baked Detour mesh to the polygons worth keeping, and answers searches on them. The
 * constructor picks one connected piece as `reachable`, by flooding from a given point or by
 * taking the largest. From then on the polygon flags decide what a query sees: RefreshGates writes
 * them for reachable polygons alone, and the rest stay at 0, which no filter includes.
 */
#include "engine/navigation/WalkMesh.h"

namespace engine {
namespace {

constexpr int kMostSearchNodes = 4096;

}  // namespace

WalkMesh::WalkMesh(Owned<dtNavMesh> baked, std::vector<Gate> gates, std::optional<Vec3> reachableFrom)
    : mesh(std::move(baked)), gates(std::move(gates)) {
    query.init(mesh.get(), kMostSearchNodes);

    const int count = Tile().header->polyCount;
    // Nearest skips polygons without flags, so for now all count as open. The flags are cleared
    // again once the piece is chosen, or unreachable ground would stay visible.
    for (int i = 0; i < count; ++i) mesh->setPolyFlags(RefOf(i), kOpenGround);
    if (const auto start = reachableFrom ? Nearest(*reachableFrom, kOpenGround) : std::nullopt) {
        std::vector<bool> seen(count);
        reachable = Flood(static_cast<int>(mesh->decodePolyIdPoly(start->polygon)), seen);
    } else {
        reachable = LargestPiece();
    }
    for (int i = 0; i < count; ++i) mesh->setPolyFlags(RefOf(i), 0);
    RefreshGates();
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec3 point, float maxDistance, AreaMask flags) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(flags));
    const Vec3 extents{maxDistance};
    Spot spot;
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
    // Detour searches a box, whose corners lie further off than `maxDistance`. With 1 m, a point
    // 0.9 m away along both x and z is in the box, but 1.27 m away.
    if (!spot.polygon || glm::distance(point, spot.position) > maxDistance) return {};
    return spot;
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec3 point, AreaMask flags) const {
    // The wider the search, the more it costs.
    for (const float maxDistance : {1.0f, 10.0f, 1e4f}) {
        if (const auto spot = Nearest(point, maxDistance, flags)) return spot;
    }
    return {};
}

NavTriangulation WalkMesh::Triangulate(AreaMask flags) const {
    NavTriangulation result;
    for (const int index : reachable) {
        const dtPoly& polygon = Tile().polys[index];
        if (!(polygon.flags & flags)) continue;
        const int first = static_cast<int>(result.vertices.size());
        for (int i = 0; i < polygon.vertCount; ++i) {
            result.vertices.push_back(Corner(polygon, i));
            // A fan around the first corner: a polygon of four gives 0 1 2 and 0 2 3, counted from
            // `first`. Corners are not shared between polygons.
            if (i >= 2) result.indices.insert(result.indices.end(), {first, first + i - 1, first + i});
        }
    }
    return result;
}

void WalkMesh::RefreshGates() {
    const auto flagOf = [this](int label) {
        if (label < kAreaCount) return MaskOfArea(label);
        // Labels past the areas count through `gates`. A gate that is gone or disabled leaves its
        // ground open, with the flag of the area below it.
        const auto& [gate, area] = gates[label - kAreaCount];
        return gate && gate->IsActiveAndEnabled() ? kShutGate : MaskOfArea(area);
    };
    for (const int index : reachable)
        mesh->setPolyFlags(RefOf(index), static_cast<unsigned short>(flagOf(Tile().polys[index].getArea())));
}

Vec3 WalkMesh::Corner(const dtPoly& polygon, int index) const {
    const float* vertex = &Tile().verts[polygon.verts[index] * 3];
    return {vertex[0], vertex[1], vertex[2]};
}

std::vector<int> WalkMesh::Flood(int start, std::vector<bool>& seen) const {
    // The list is also the queue: it grows while it is walked. Polygons are marked as they are
    // added, so none gets in twice. Flags are not looked at, so shut gates do not cut a piece in
    // two.
    std::vector<int> piece{start};
    seen[start] = true;
    for (std::size_t next = 0; next < piece.size(); ++next) {
        const dtPoly& polygon = Tile().polys[piece[next]];
        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = Tile().links[link].next) {
            const auto neighbour = static_cast<int>(mesh->decodePolyIdPoly(Tile().links[link].ref));
            if (seen[neighbour]) continue;
            seen[neighbour] = true;
            piece.push_back(neighbour);
        }
    }
    return piece;
}

std::vector<int> WalkMesh::LargestPiece() const {
    std::vector<bool> seen(Tile().header->polyCount);
    std::vector<int> largest;
    float largestArea = 0;
    for (int start = 0; start < Tile().header->polyCount; ++start) {
        // Each polygon falls in one piece, as all floods share `seen`.
        if (seen[start]) continue;
        std::vector<int> piece = Flood(start, seen);
        float area = 0;
        for (const int index : piece) {
            const dtPoly& polygon = Tile().polys[index];
            const Vec3 first = Corner(polygon, 0);
            for (int i = 2; i < polygon.vertCount; ++i)
                area +=
                    glm::length(glm::cross(Corner(polygon, i - 1) - first, Corner(polygon, i) - first)) / 2;
        }
        // Pieces are compared by surface, not by number of polygons. The earlier one wins a tie,
        // and a mesh without polygons gives an empty list.
        if (area <= largestArea) continue;
        largestArea = area;
        largest = std::move(piece);
    }
    return largest;
}

}  // namespace engine
