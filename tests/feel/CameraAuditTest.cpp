#include <fmt/core.h>

#include <random>

#include "CameraSight.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/level/Layers.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "game/tsunami/TsunamiMover.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

// The picture is judged as the renderer draws it, small: a player nine metres off is still some 50 pixels
// tall.
constexpr int kPictureHeight = 216;
constexpr int kWideWidth = 384;    // 16:9, whose near plane reaches farthest sideways.
constexpr int kSquareWidth = 288;  // 4:3, which shows most above and below.

constexpr float kNearDepth = 0.05f;  ///< Metres past the near plane that count as cut by it.
constexpr float kShownEnough = 0.5f;
constexpr float kSteepest = 55;  ///< Degrees below the horizon.
constexpr float kClosest = 2;    ///< Metres from the focus.

constexpr float kBodyRadius = 0.45f;  ///< The player's collider.
constexpr float kLeaning = kBodyRadius + 0.1f;
constexpr float kApart = 1.5f;    ///< Metres between spots along a wall.
constexpr float kCliffApart = 6;  ///< Along the cliffs, which are long and much alike.
constexpr float kByCliff = 5;     ///< Metres from a wall's face to the rock it keeps bodies off.
constexpr int kYaws = 12;
constexpr float kHighestPitch = 45;
constexpr float kFirstSettle = 1.0f;  ///< Seconds.
constexpr float kTurnSettle = 0.5f;

/// Where to stand, and what to call it in an example.
struct Spot {
    Vec3 point;
    std::string what;
};

struct Figures {
    int views = 0;
    int hidden = 0;
    int inside = 0;
    int steep = 0;
    int close = 0;
    std::vector<std::string> examples;
};

/// The boxes that stop bodies, in the world, for the walls, fences, cliffs and props they stand for.
std::vector<Shape> SolidBoxes(World& world) {
    std::vector<Shape> boxes;
    for (const BoxCollider* box : world.FindAll<BoxCollider>()) {
        const SceneObject& object = box->Object();
        const bool stops = object.layer == Layer::Default || object.layer == game::layers::kBarrier;
        if (box->IsTrigger() || !stops || object.name.starts_with("Solid_Floor")) continue;
        boxes.push_back(box->WorldShape());
    }
    return boxes;
}

class CameraAudit : public PlayTest {
protected:
    /// Stands the player at each spot with the camera at 12 yaws and 3 pitches, and judges each settled
    /// view by the picture that the renderer draws of it.
    Figures Audit(const std::vector<Spot>& spots, const std::function<void(const Spot&, int)>& dress = {}) {
        // A portal would take the player to another level, and the spots with it.
        const SceneObject& player = Player();
        // Its offers would stop the game between views.
        The<game::InterstitialAdsScheduler>().Object().SetActive(false);
        Renderer renderer{GetWorld()};
        auto& camera = The<game::ThirdPersonCameraPro>();
        auto& turner = GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>();
        const float highest = std::min(kHighestPitch, camera.maxVerticalAngle);
        Figures figures;
        for (std::size_t s = 0; s < spots.size(); ++s) {
            const Spot& spot = spots[s];
            Player().SetWorldPose({spot.point + kUp * 0.05f, AroundAxis(kUp, 37.0f * static_cast<float>(s))});
            Player().Get<RigidBody>()->velocity = kZero;
            for (int view = 0; view < 3 * kYaws; ++view) {
                if (dress) dress(spot, view);
                const float yaw =
                    360.0f * static_cast<float>(view % kYaws) / kYaws + 7.0f * static_cast<float>(s);
                const float pitch =
                    Lerp(camera.minVerticalAngle, highest, static_cast<float>(view / kYaws) / 2);
                const Vec3 ahead = camera.Object().Forward();
                const float turn = std::remainder(yaw - glm::degrees(std::atan2(ahead.x, ahead.z)), 360.0f);
                turner.turn = {turn / camera.sensitivityX, 1000};
                Step();
                turner.turn = {0, -(pitch - camera.minVerticalAngle) / camera.sensitivityY};
                RunFor(view == 0 ? kFirstSettle : kTurnSettle);
                renderer.SetViewport(view % 2 == 0 ? kWideWidth : kSquareWidth, kPictureHeight);
                Judge(renderer, spot, figures);
            }
        }
        turner.Object().Destroy();
        EXPECT_EQ(&Player(), &player) << "the player has left the level";
        return figures;
    }

    /// The walkable point next to `wanted`, if the player can stand there.
    std::optional<Vec3> Standing(Vec3 wanted) const {
        const auto point = GetWorld().Use<Navigation>().SamplePosition(wanted, 0.6f);
        if (!point || glm::length(Flattened(*point - wanted)) > 0.35f) return std::nullopt;
        return point;
    }

    /// Against each side and at each corner of the solid boxes whose middle lies within `radius` of `centre`.
    void AddAgainstBoxes(std::vector<Spot>& spots, Vec3 centre, float radius, const std::string& what) const {
        for (const Shape& box : SolidBoxes(GetWorld())) {
            if (glm::length(Flattened(box.center - centre)) > radius || box.halfSize.y < 0.5f) continue;
            for (int side = 0; side < 8; ++side) {
                const float angle = 45.0f * static_cast<float>(side);
                const Vec3 way = AroundAxis(kUp, angle) * kForward;
                // Faces at their middles, corners along their diagonals.
                const Vec3 reach{side % 2 == 0 ? way.x * box.halfSize.x : glm::sign(way.x) * box.halfSize.x,
                                 0,
                                 side % 2 == 0 ? way.z * box.halfSize.z : glm::sign(way.z) * box.halfSize.z};
                const Vec3 out = side % 2 == 0
                                     ? way * kLeaning
                                     : Normalized(Vec3{glm::sign(way.x), 0, glm::sign(way.z)}) * kLeaning;
                const Vec3 wanted = box.center + box.rotation * (reach + out) - kUp * box.halfSize.y;
                const auto point = Standing(wanted);
                // Where boxes meet, one spot stands for both.
                if (point && std::ranges::none_of(spots, [&](const Spot& spot) {
                        return glm::distance(spot.point, *point) < kApart;
                    }))
                    spots.push_back({*point, what});
            }
        }
    }

    /// Against each face of the tall walls that keep bodies off what holds the camera, every few metres and
    /// at their ends: along the run, in the shelters' backs and sides, and along the town's edge.
    void AddAgainstCliffs(std::vector<Spot>& spots) const {
        std::vector<Shape> rock;
        for (const BoxCollider* box : GetWorld().FindAll<BoxCollider>()) {
            if (box->Object().layer == game::layers::kCameraSolid) rock.push_back(box->WorldShape());
        }
        const auto byRock = [&](Vec3 point) {
            return std::ranges::any_of(rock, [&](const Shape& box) {
                return glm::length(Flattened(box.ClosestPoint(point) - point)) < kByCliff;
            });
        };
        for (const Shape& wall : SolidBoxes(GetWorld())) {
            if (wall.halfSize.y < 3) continue;
            for (int face = 0; face < 4; ++face) {
                const Vec3 out = AroundAxis(kUp, 90.0f * static_cast<float>(face)) * kForward;
                const Vec3 along = glm::cross(kUp, out);
                const float depth = std::abs(out.x) * wall.halfSize.x + std::abs(out.z) * wall.halfSize.z;
                const float width = std::abs(along.x) * wall.halfSize.x + std::abs(along.z) * wall.halfSize.z;
                for (float across = -width;; across = std::min(across + kCliffApart, width)) {
                    const Vec3 flat = out * (depth + kLeaning) + along * across;
                    const auto point = Standing(wall.center + wall.rotation * flat - kUp * wall.halfSize.y);
                    if (point && !InSolid(*point) && byRock(*point) &&
                        std::ranges::none_of(spots, [&](const Spot& spot) {
                            return glm::distance(spot.point, *point) < kApart;
                        }))
                        spots.push_back({*point, "against the cliffs"});
                    if (across >= width) break;
                }
            }
        }
    }

    /// Around each of the first `count` drawn parts whose path begins with `prefix`, close to their sides.
    void AddBesideProps(std::vector<Spot>& spots, const std::string& prefix, int count) const {
        int found = 0;
        for (const MeshRenderer* renderer : GetWorld().FindAll<MeshRenderer>()) {
            if (found == count || !renderer->mesh || !PathOf(renderer->Object()).starts_with(prefix))
                continue;
            ++found;
            const Vec3 centre = renderer->Object().Position();
            const Vec3 size = renderer->mesh->LocalBounds().Size() * renderer->Object().Scale();
            const float reach = std::max(size.x, size.z) / 2;
            for (int side = 0; side < 4; ++side) {
                const Vec3 way = AroundAxis(kUp, 90.0f * static_cast<float>(side) + 20) * kForward;
                // Inside what can be walked into, such as a bush, else against its side.
                for (const float out : {reach * 0.6f, reach + kLeaning}) {
                    if (out < reach && (prefix.starts_with("stall_") || InSolid(centre + way * out)))
                        continue;  // A stall's counter offers a sale; nobody stands inside a rock.
                    if (const auto point = Standing(centre + way * out)) {
                        spots.push_back({*point, "beside " + prefix});
                        break;
                    }
                }
            }
        }
    }

    bool InSolid(Vec3 point) const {
        return std::ranges::any_of(SolidBoxes(GetWorld()), [&](const Shape& box) {
            return glm::length(Flattened(box.ClosestPoint(point) - point)) < kBodyRadius;
        });
    }

    /// `count` places anywhere on the walkable ground.
    void AddInTheOpen(std::vector<Spot>& spots, int count) const {
        std::mt19937 random{20270103};
        const NavTriangulation mesh = GetWorld().Use<Navigation>().Triangulate();
        const std::size_t triangles = mesh.indices.size() / 3;
        for (int i = 0; i < count && triangles > 0; ++i) {
            const std::size_t t = random() % triangles;
            const Vec3 middle = (mesh.vertices[mesh.indices[3 * t]] + mesh.vertices[mesh.indices[3 * t + 1]] +
                                 mesh.vertices[mesh.indices[3 * t + 2]]) /
                                3.0f;
            spots.push_back({middle, "in the open"});
        }
    }

private:
    void Judge(Renderer& renderer, const Spot& spot, Figures& figures) {
        const Camera& camera = *Camera::Main(GetWorld());
        const SceneObject& eye = camera.Object();
        const Renderer::Sighting sighting = renderer.DrawAndSight(Player(), kNearDepth);
        // A body drawn see-through shows only as far as it is drawn.
        float opacity = 1;
        for (const MeshRenderer* body : Player().GetAllInChildren<MeshRenderer>())
            opacity = std::min(opacity, body->tint.a);
        const float shown = sighting.covered == 0 ? 0
                                                  : opacity * static_cast<float>(sighting.shown) /
                                                        static_cast<float>(sighting.covered);
        const Vec3 focus = Player().Position() + kUp * The<game::ThirdPersonCameraPro>().pivotOffset.y;
        const bool hidden = shown < kShownEnough;
        const bool inside = sighting.nearPlane > 0;
        const bool steep = glm::degrees(std::asin(std::clamp(-eye.Forward().y, -1.0f, 1.0f))) > kSteepest;
        const bool close = glm::distance(eye.Position(), focus) < kClosest;
        ++figures.views;
        figures.hidden += hidden;
        figures.inside += inside;
        figures.steep += steep;
        figures.close += close;
        if ((hidden || inside || steep || close) && figures.examples.size() < 60) {
            const Vec3 at = eye.Position();
            figures.examples.push_back(fmt::format(
                "{} at ({:.1f}, {:.1f}, {:.1f}), camera ({:.1f}, {:.1f}, {:.1f}): {:.0f}% shown{}{}{}",
                spot.what, spot.point.x, spot.point.y, spot.point.z, at.x, at.y, at.z, 100 * shown,
                inside ? ", near plane cut" : "", steep ? ", steep" : "", close ? ", close" : ""));
        }
    }

    const Window window{{.title = "Audit", .size = {kWideWidth, kPictureHeight}, .offscreen = true}};
};

void Report(const std::string& level, const Figures& figures) {
    std::printf("camera audit: %s: %d views, %d hidden, %d inside, %d steep, %d close\n", level.c_str(),
                figures.views, figures.hidden, figures.inside, figures.steep, figures.close);
    std::fflush(stdout);
}

std::string Examples(const Figures& figures) {
    std::string all;
    for (const std::string& example : figures.examples) all += "\n  " + example;
    return all;
}

void ExpectWithinLimits(const Figures& figures) {
    EXPECT_GE(figures.views, 2000);
    EXPECT_LE(figures.hidden * 100, figures.views) << Examples(figures);
    EXPECT_EQ(figures.inside, 0) << Examples(figures);
    EXPECT_EQ(figures.steep, 0) << Examples(figures);
    EXPECT_LE(figures.close * 100, figures.views) << Examples(figures);
}

/// The kinds of thing that stand about in the town.
const std::vector<std::string> kProps{
    "day_world/Lamp",   "day_world/Bush",  "day_world/Rock",      "day_world/Hedge",    "day_world/Tree",
    "day_world/Arch",   "day_world/House", "day_world/Toadstool", "day_world/Crystals", "day_world/Fountain",
    "day_world/Bench",  "day_world/Pine",  "day_world/Balloons",  "day_world/Windmill", "day_world/Garland",
    "day_world/Barrel", "stall_"};

TEST_F(CameraAudit, DayLevel) {
    StartIn(game::scenes::kDayLevel);
    std::vector<Spot> spots;
    AddAgainstBoxes(spots, Named("Home").Position(), 16, "by the home's walls");
    for (const SceneObject* base :
         {&Named("RivalBase_00"), &Named("RivalBase_01"), &Named("RivalBase_02"), &Named("RivalBase_03")})
        AddAgainstBoxes(spots, base->Position(), 12, "by a rival's walls");
    for (int shelter = 0;; ++shelter) {
        const SceneObject* marker = GetWorld().SceneRoot().Find(fmt::format("Shelter_{:02}", shelter));
        if (!marker) break;
        spots.push_back({marker->Position(), fmt::format("in shelter {}", shelter)});
        AddAgainstBoxes(spots, marker->Position(), 5, fmt::format("against shelter {}'s cliffs", shelter));
    }
    AddAgainstCliffs(spots);
    for (const std::string& prop : kProps) AddBesideProps(spots, prop, 2);
    AddInTheOpen(spots, 12);

    // A wave rolls past a player who shelters from it, and the monster and a rival come close in the town.
    std::vector<Spot> company;
    for (int shelter = 0; shelter < 24; shelter += 4) {
        if (const SceneObject* marker = GetWorld().SceneRoot().Find(fmt::format("Shelter_{:02}", shelter)))
            company.push_back({marker->Position(), "with a wave passing"});
    }
    AddInTheOpen(company, 6);
    for (std::size_t i = company.size() - 6; i < company.size(); ++i)
        company[i].what = "with the monster and a rival";

    // The waves come one at a time, below, rather than knocking the player off the spots.
    auto& mover = The<game::TsunamiMover>();
    const Pose start = mover.startPoint->WorldPose();
    const std::vector<Template> waves = mover.objectPrefabs;
    mover.SetEnabled(false);
    Figures figures = Audit(spots);
    SceneObject& monster = Named("ChaserMonster");
    ASSERT_FALSE(Named("Rivals").Children().empty());
    SceneObject& rival = *Named("Rivals").Children().front();
    SceneObject* wave = nullptr;
    const Figures crowded = Audit(company, [&](const Spot& spot, int view) {
        const Vec3 at = Player().Position();
        if (spot.what.starts_with("with a wave")) {
            if (view % kYaws != 0) return;
            if (wave) wave->Destroy();
            const float ahead = std::array{5.0f, 0.5f, -3.0f}[view / kYaws];
            wave = GetWorld().Spawn(waves.at(view / kYaws),
                                    {{start.position.x, start.position.y, at.z + ahead}, start.rotation});
            return;
        }
        if (wave) wave->Destroy();
        wave = nullptr;
        monster.SetPosition(at + Player().Right() * 2.5f);
        rival.SetPosition(at - Player().Right() * 1.5f);
    });
    if (wave) wave->Destroy();
    figures.views += crowded.views;
    figures.hidden += crowded.hidden;
    figures.inside += crowded.inside;
    figures.steep += crowded.steep;
    figures.close += crowded.close;
    figures.examples.insert(figures.examples.end(), crowded.examples.begin(), crowded.examples.end());
    Report("day", figures);
    ExpectWithinLimits(figures);
}

TEST_F(CameraAudit, FishingLevel) {
    StartIn(game::scenes::kFishingLevel);
    std::vector<Spot> spots;
    AddAgainstBoxes(spots, Named("Home").Position(), 16, "by the home's walls");
    for (const char* marker : {"FishingSpot", "Landing", "Stance"}) {
        const Vec3 centre = Named(marker).Position();
        for (int side = 0; side < 4; ++side) {
            if (const auto point =
                    Standing(centre + AroundAxis(kUp, 90.0f * static_cast<float>(side)) * kForward * 2.0f))
                spots.push_back({*point, fmt::format("near {}", marker)});
        }
        AddAgainstBoxes(spots, centre, 6, fmt::format("by the railings near {}", marker));
    }
    // Along the shore, at the water's edge.
    const SceneObject& land = *Named("FishingSpot").Parent();
    for (float x = -44; x <= 44; x += 8) {
        if (const auto point = GetWorld().Use<Navigation>().SamplePosition(land.ToWorld({x, 0, 1.5f}), 3))
            spots.push_back({*point, "on the shore"});
    }
    for (const char* prop : {"lake_world/Lamp", "lake_world/Bush", "lake_world/Tree", "lake_world/Hedge",
                             "lake_world/Barrel", "lake_world/Fence", "lake_world/House"})
        AddBesideProps(spots, prop, 2);
    AddInTheOpen(spots, 12);
    const Figures figures = Audit(spots);
    Report("fishing", figures);
    ExpectWithinLimits(figures);
}

}  // namespace
}  // namespace test
