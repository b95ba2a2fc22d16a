#include <fmt/core.h>

#include <random>

#include "CameraSight.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/Tags.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

/// A place to stand near `name`, with how many of them and how far from it.
struct Site {
    std::string name;
    int places;
    float radius;
};

struct Figures {
    int samples = 0;     ///< Views judged, besides those set apart below.
    int clipped = 0;     ///< The near plane is inside something drawn.
    int hidden = 0;      ///< Most of the player's body is covered.
    int underWave = 0;   ///< Either of those, by a wave that rolls over camera and player alike.
    int bodyInside = 0;  ///< Either, with the player's own body in drawn scenery, where no camera can help.
    std::vector<std::string> examples;
};

constexpr float kBodyRadius = 0.4f;         ///< Metres, a little inside the player's collider.
constexpr float kScreenAspect = 16.0f / 9;  // The wider screen, whose near plane reaches farther.
constexpr int kViewsPerPlace = 3;
constexpr float kFirstSettle = 1.2f;  ///< Seconds.
constexpr float kTurnSettle = 0.8f;

class CameraAudit : public PlayTest {
protected:
    /// Puts the player at places on the walkable ground, turns the camera through the pitch range,
    /// and judges each settled view against the triangles that the renderer draws.
    Figures Audit(const std::string& scene, const std::vector<Site>& sites, int placesAnywhere) {
        StartIn(scene);
        std::mt19937 random{20261230};
        const auto uniform = [&](float low, float high) {
            return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
        };
        std::vector<Vec3> places = Anywhere(placesAnywhere, uniform);
        const Navigation& navigation = GetWorld().Use<Navigation>();
        for (const Site& site : sites) {
            const Vec3 centre = Named(site.name).WorldPose().position;
            for (int found = 0, tries = 0; found < site.places && tries < 50 * site.places; ++tries) {
                const float angle = uniform(0, 360);
                const Vec3 wanted = centre + AroundAxis(kUp, angle) * kForward * uniform(0, site.radius);
                if (const auto point = navigation.SamplePosition(wanted, 1.5f)) {
                    places.push_back(*point);
                    ++found;
                }
            }
        }

        auto& camera = The<game::ThirdPersonCameraPro>();
        auto& turner = GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>();
        Figures figures;
        for (const Vec3 place : places) {
            Player().SetWorldPose({place + kUp * 0.05f, AroundAxis(kUp, uniform(0, 360))});
            Player().Get<RigidBody>()->velocity = kZero;
            for (int view = 0; view < kViewsPerPlace; ++view) {
                // To the lowest pitch, then up to a third, two thirds or all of the range.
                turner.turn = {uniform(-180, 180) / camera.sensitivityX, 1000};
                Step();
                const float pitch = (camera.maxVerticalAngle - camera.minVerticalAngle) *
                                    (static_cast<float>(view) + uniform(0, 1)) / kViewsPerPlace;
                turner.turn = {0, -pitch / camera.sensitivityY};
                RunFor(view == 0 ? kFirstSettle : kTurnSettle);
                Judge(figures);
            }
        }
        turner.Object().Destroy();
        return figures;
    }

    /// Judges the view once the camera has settled behind a player who stands at `place`, facing along
    /// `yaw`, with the camera at its lowest pitch.
    Figures JudgeSettledView(Vec3 place, float yaw) {
        auto& camera = The<game::ThirdPersonCameraPro>();
        auto& turner = GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>();
        Player().SetWorldPose({place + kUp * 0.05f, AroundAxis(kUp, yaw)});
        Player().Get<RigidBody>()->velocity = kZero;
        const Vec3 ahead = camera.Object().Forward();
        turner.turn = {(yaw - glm::degrees(std::atan2(ahead.x, ahead.z))) / camera.sensitivityX, 1000};
        RunFor(kFirstSettle);
        Figures figures;
        Judge(figures);
        turner.Object().Destroy();
        return figures;
    }

private:
    template <class Uniform>
    std::vector<Vec3> Anywhere(int count, Uniform& uniform) const {
        const NavTriangulation mesh = GetWorld().Use<Navigation>().Triangulate();
        std::vector<float> summedAreas;
        float total = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]];
            total += glm::length(glm::cross(mesh.vertices[mesh.indices[i + 1]] - a,
                                            mesh.vertices[mesh.indices[i + 2]] - a)) /
                     2;
            summedAreas.push_back(total);
        }
        std::vector<Vec3> places;
        for (int i = 0; i < count && total > 0; ++i) {
            const auto triangle =
                std::ranges::lower_bound(summedAreas, uniform(0, total)) - summedAreas.begin();
            float u = uniform(0, 1);
            float v = uniform(0, 1);
            if (u + v > 1) std::tie(u, v) = std::pair{1 - u, 1 - v};
            const Vec3 a = mesh.vertices[mesh.indices[3 * triangle]];
            const Vec3 b = mesh.vertices[mesh.indices[3 * triangle + 1]];
            const Vec3 c = mesh.vertices[mesh.indices[3 * triangle + 2]];
            places.push_back(a + (b - a) * u + (c - a) * v);
        }
        return places;
    }

    /// The near plane is inside something when a drawn triangle lies between the eye and a point of
    /// its rectangle, or a closed drawn surface holds the eye. The player is hidden when a drawn opaque
    /// face, turned to the camera and beyond the near plane, covers four or more of six points of the
    /// body: along its middle from the shins to the head, and either side of the chest.
    void Judge(Figures& figures) {
        const Camera& camera = *Camera::Main(GetWorld());
        const SceneObject& eye = camera.Object();
        drawn.Gather(GetWorld(), Player());

        const float halfHeight = camera.nearClip * std::tan(glm::radians(camera.fieldOfView / 2));
        const float halfWidth = halfHeight * kScreenAspect;
        const MeshRenderer* inside = drawn.Enclosing(eye.Position());
        for (int i = 0; i < 9 && !inside; ++i) {
            const Vec3 corner = eye.Position() + eye.Forward() * camera.nearClip +
                                eye.Right() * (halfWidth * static_cast<float>(i % 3 - 1)) +
                                (eye.Rotation() * kUp) * (halfHeight * static_cast<float>(i / 3 - 1));
            if (const auto hit = drawn.Nearest(eye.Position(), corner, false)) inside = hit->renderer;
        }

        const Vec3 feet = Player().Position();
        const std::array body{feet + kUp * 0.35f,
                              feet + kUp * 0.8f,
                              feet + kUp * 1.25f,
                              feet + kUp * 1.7f,
                              feet + kUp * 1.1f + eye.Right() * 0.3f,
                              feet + kUp * 1.1f - eye.Right() * 0.3f};
        int covered = 0;
        const MeshRenderer* cover = nullptr;
        for (const Vec3 point : body) {
            const float length = glm::distance(eye.Position(), point);
            if (length <= camera.nearClip) continue;
            const Vec3 start = eye.Position() + (point - eye.Position()) * (camera.nearClip / length);
            if (const auto hit = drawn.Nearest(start, point, true)) {
                ++covered;
                cover = hit->renderer;
            }
        }
        const bool hidden = covered >= 4;
        if ((inside && IsWave(inside->Object())) || (hidden && IsWave(cover->Object()))) {
            ++figures.underWave;
            return;
        }
        if ((inside || hidden) && StandsInScenery(figures)) return;

        ++figures.samples;
        figures.clipped += inside ? 1 : 0;
        figures.hidden += hidden ? 1 : 0;
        if ((inside || hidden) && figures.examples.size() < 200) {
            const Vec3 at = eye.Position();
            figures.examples.push_back(fmt::format(
                "player ({:.1f}, {:.1f}, {:.1f}) camera ({:.1f}, {:.1f}, {:.1f}): {}{}", feet.x, feet.y,
                feet.z, at.x, at.y, at.z, inside ? "inside " + PathOf(inside->Object()) + " " : "",
                hidden ? "hidden by " + PathOf(cover->Object()) : ""));
        }
    }

    /// Whether the player's own body is in something drawn, which no camera could then see past.
    bool StandsInScenery(Figures& figures) {
        const Vec3 waist = Player().Position() + kUp * 1.0f;
        for (int way = 0; way < 8; ++way) {
            const Vec3 out = AroundAxis(kUp, 45.0f * static_cast<float>(way)) * kForward * kBodyRadius;
            if (const auto hit = drawn.Nearest(waist, waist + out, false)) {
                ++figures.bodyInside;
                figures.examples.push_back(fmt::format("player ({:.1f}, {:.1f}) stands in {}", waist.x,
                                                       waist.z, PathOf(hit->renderer->Object())));
                return true;
            }
        }
        return false;
    }

    static bool IsWave(const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent()) {
            if (at->tag == game::tags::kTsunami) return true;
        }
        return false;
    }

    DrawnWorld drawn;
};

void Report(const std::string& level, const Figures& figures) {
    std::printf(
        "%s: %d views, near plane inside a mesh in %d, player hidden in %d (%.2f%%); apart from these, %d "
        "under a "
        "wave and %d with the player's own body in the scenery\n",
        level.c_str(), figures.samples, figures.clipped, figures.hidden,
        100.0 * figures.hidden / std::max(figures.samples, 1), figures.underWave, figures.bodyInside);
    for (const std::string& example : figures.examples) std::printf("  %s\n", example.c_str());
}

// The audit must see what the renderer draws, and only that: a wall drawn taller than the home's, with
// nothing to hold the camera out, covers most of a player who leans against it from a camera outside.
TEST_F(CameraAudit, ItCountsAPlayerThatADrawnWallHides) {
    StartIn(game::scenes::kDayLevel);
    const SceneObject& home = Named("Home");
    const Vec3 againstTheBackWall = home.Position() + Vec3{0, 0, -11};
    const Figures lowWall = JudgeSettledView(againstTheBackWall, 0);
    EXPECT_EQ(lowWall.samples, 1);
    EXPECT_EQ(lowWall.hidden, 0);

    const MeshRenderer* walls = nullptr;
    for (const MeshRenderer* renderer : GetWorld().FindAll<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        if (object.name == "Walls" && object.Parent() && object.Parent()->name == "home") walls = renderer;
    }
    ASSERT_NE(walls, nullptr);
    SceneObject& taller = GetWorld().SceneRoot().AddChild("TallerWalls", walls->Object().Position(),
                                                          walls->Object().Rotation());
    taller.SetLocalScale({1, 1.7f, 1});
    taller.Add<MeshRenderer>(walls->mesh);
    EXPECT_EQ(JudgeSettledView(againstTheBackWall, 0).hidden, 1);
    EXPECT_EQ(JudgeSettledView(home.Position(), 0).hidden, 0);
}

TEST_F(CameraAudit, TheCameraStaysOutOfWhatIsDrawnAndKeepsThePlayerInView) {
    std::vector<Site> town{{"Home", 30, 14},        {"RivalBase_00", 8, 10}, {"RivalBase_01", 8, 10},
                           {"RivalBase_02", 8, 10}, {"RivalBase_03", 8, 10}, {"Lane_00", 12, 28},
                           {"Lane_01", 12, 28},     {"PortalTown", 6, 8},    {"PortalRun", 6, 8},
                           {"RunLine", 8, 12}};
    for (int shelter = 0; shelter < 24; ++shelter)
        town.push_back({fmt::format("Shelter_{:02}", shelter), 2, 7});
    const Figures day = Audit(game::scenes::kDayLevel, town, 250);
    const Figures lake = Audit(game::scenes::kFishingLevel,
                               {{"Home", 30, 14},
                                {"FishingSpot", 12, 4},
                                {"Landing", 8, 6},
                                {"PortalPier", 6, 8},
                                {"PortalHome", 6, 8}},
                               180);
    Report("day", day);
    Report("lake", lake);

    const int samples = day.samples + lake.samples;
    EXPECT_EQ(day.clipped + lake.clipped, 0);
    EXPECT_LT(static_cast<float>(day.hidden + lake.hidden), 0.01f * static_cast<float>(samples));
}

}  // namespace
}  // namespace test
