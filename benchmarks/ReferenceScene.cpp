/*
 * Makes the shapes and places that the bare frame and the engine's scene both draw, so that the
 * two are compared on the same triangles.
 */
#include "ReferenceScene.h"

namespace bench::reference {

using engine::Vec3;

engine::Geometry Ball() {
    constexpr std::uint32_t kSides = 20;
    constexpr std::uint32_t kBands = 16;
    constexpr float kRadius = 0.8f;

    engine::Geometry ball;
    for (std::uint32_t band = 0; band <= kBands; ++band) {
        for (std::uint32_t side = 0; side < kSides; ++side) {
            // The first angle runs from 0 at the top pole to 180 at the bottom one, the second
            // once around.
            const Vec3 angles{180.0f * band / kBands, 360.0f * side / kSides, 0};
            const Vec3 normal = engine::FromEuler(angles) * engine::kUp;
            ball.vertices.push_back({normal * kRadius, normal, {240, 110, 60, 255}});

            const std::uint32_t here = band * kSides + side;
            const std::uint32_t next = band * kSides + (side + 1) % kSides;
            // Each vertex between the poles starts one triangle towards the ring below and one
            // towards the ring above, which makes 15 * 20 * 2 = 600. The pole rings start none, as
            // their indices would run off the ends of the vertices.
            if (band == 0 || band == kBands) continue;
            ball.indices.insert(ball.indices.end(), {here, here + kSides, next, here, next, next - kSides});
        }
    }
    return ball;
}

engine::Geometry Ground() {
    constexpr float kReach = 40;
    engine::Geometry ground{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec3 corner : {Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}, Vec3{-1, 0, -1}}) {
        ground.vertices.push_back({corner * kReach, engine::kUp, {110, 200, 90, 255}});
    }
    return ground;
}

std::vector<Vec3> BallPositions() {
    constexpr int kEachWay = 10;
    constexpr float kSpacing = 2.2f;
    std::vector<Vec3> positions;
    for (int row = 0; row < kEachWay; ++row) {
        for (int column = 0; column < kEachWay; ++column) {
            // Columns 0 to 9 lie at -9.9 to 9.9, and the balls hover 0.2 above the ground.
            positions.push_back(Vec3{column - 4.5f, 0, row - 4.5f} * kSpacing + engine::kUp);
        }
    }
    return positions;
}

}  // namespace bench::reference
