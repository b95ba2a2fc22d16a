#include <fmt/core.h>

#include "CameraSight.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/ads/InterstitialAdsScheduler.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "play/PlayTest.h"

namespace test {
namespace {

using namespace engine;

// Small, as the audit draws them: the share of the screen is what counts.
constexpr int kHeight = 240;
constexpr std::array kWidths{427, 320};  // 16:9 and 4:3.
constexpr int kYaws = 8;
constexpr float kBodyMiddle = 0.95f;  ///< Metres above the feet: what the camera follows.
constexpr float kInFront = 2;         ///< Metres nearer the camera than the player's middle.
constexpr float kShareOfNote = 0.1f;  ///< Of the screen.

/// Where to stand beside something large, and the drawn parts of it that may loom.
struct Spot {
    std::string what;
    Vec3 point;
    std::vector<MeshRenderer*> looming;
};

/// The share of the screen that each view of a full circle gives to what looms.
struct Shares {
    std::vector<float> views;
    std::vector<std::string> worst;

    int Over(float share) const {
        return static_cast<int>(std::ranges::count_if(views, [&](float view) { return view > share; }));
    }
};

class CameraLoom : public PlayTest {
protected:
    /// Beside each spot, the player faces a full circle of camera yaws, at both shapes of screen. What looms
    /// takes the pixels where it shows, lying nearer than the player by `kInFront` or more: each view is
    /// drawn as it is, again with nothing beyond that depth, and again without what looms.
    Shares Measure(const std::vector<Spot>& spots) {
        The<game::InterstitialAdsScheduler>().Object().SetActive(false);
        auto& follow = The<game::ThirdPersonCameraPro>();
        auto& turner = GetWorld().SceneRoot().AddChild("LookTurner").Add<LookTurner>();
        const Window window{{.title = "Loom", .size = {kWidths[0], kHeight}, .offscreen = true}};
        Renderer renderer{GetWorld()};
        Camera& camera = *Camera::Main(GetWorld());
        Shares shares;
        for (const Spot& spot : spots) {
            Player().SetWorldPose({spot.point + kUp * 0.05f, Quat{}});
            Player().Get<RigidBody>()->velocity = kZero;
            for (int view = 0; view < kYaws; ++view) {
                const float yaw = 360.0f * static_cast<float>(view) / kYaws;
                const Vec3 ahead = follow.Object().Forward();
                const float turn = std::remainder(yaw - glm::degrees(std::atan2(ahead.x, ahead.z)), 360.0f);
                turner.turn = {turn / follow.sensitivityX, 0};
                RunFor(view == 0 ? 1.0f : 0.5f);
                const float farClip = camera.farClip;
                const Vec3 body = Player().Position() + kUp * kBodyMiddle;
                const std::array<float, 3> reaches{
                    farClip, glm::distance(camera.Object().Position(), body) - kInFront, farClip};
                // As the view stands before what looms is taken away, and its fading with it.
                std::array<std::vector<Bitmap>, 3> frames;
                std::vector<float> opacities;
                for (std::size_t pass = 0; pass < frames.size(); ++pass) {
                    if (pass == 2) {
                        for (MeshRenderer* part : spot.looming)
                            opacities.push_back(std::exchange(part->tint.a, 0.0f));
                    }
                    camera.farClip = reaches[pass];
                    for (const int width : kWidths) {
                        renderer.SetViewport(width, kHeight);
                        renderer.Draw();
                        frames[pass].push_back(renderer.ReadFrame());
                    }
                }
                camera.farClip = farClip;
                for (std::size_t i = 0; i < opacities.size(); ++i) spot.looming[i]->tint.a = opacities[i];
                for (std::size_t w = 0; w < kWidths.size(); ++w) {
                    const Bitmap& drawn = frames[0][w];
                    const auto differs = [&](const Bitmap& other, std::size_t i) {
                        int change = 0;
                        for (int c = 0; c < 3; ++c)
                            change += std::abs(drawn.pixels[i + c] - other.pixels[i + c]);
                        return change > 24;
                    };
                    int looming = 0;
                    for (std::size_t i = 0; i < drawn.pixels.size(); i += Bitmap::kChannels)
                        looming += differs(frames[2][w], i) && !differs(frames[1][w], i);
                    const float share =
                        static_cast<float>(looming) / static_cast<float>(drawn.width * kHeight);
                    shares.views.push_back(share);
                    if (share > kShareOfNote)
                        shares.worst.push_back(fmt::format("{} at yaw {:.0f}, {} wide: {:.0f}%", spot.what,
                                                           yaw, kWidths[w], 100 * share));
                }
            }
        }
        turner.Object().Destroy();
        return shares;
    }

    /// Walkable points at these places in `object`'s space.
    /// The drawn parts called `names` of what stands at `site`.
    std::vector<MeshRenderer*> PartsAt(const SceneObject& site, const std::vector<std::string>& names) const {
        std::vector<MeshRenderer*> parts;
        for (MeshRenderer* part : GetWorld().FindAll<MeshRenderer>()) {
            const SceneObject& object = part->Object();
            if (std::ranges::find(names, object.name) != names.end() && object.Parent() &&
                glm::distance(object.Parent()->Position(), site.Position()) < 0.5f)
                parts.push_back(part);
        }
        return parts;
    }

    void AddAround(std::vector<Spot>& spots, const SceneObject& object, const std::string& what,
                   const std::vector<Vec3>& places, const std::vector<MeshRenderer*>& looming) const {
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto point = GetWorld().Use<Navigation>().SamplePosition(object.ToWorld(places[i]), 0.6f);
            ASSERT_TRUE(point) << what << " " << i;
            ASSERT_FALSE(looming.empty()) << what;
            spots.push_back({fmt::format("{}_{}", what, i), *point, looming});
        }
    }
};

/// What stands well in front of the player takes no more than a tenth of any view: it fades, as far as the
/// screen shows.
void ExpectLittleLooms(const std::string& what, const Shares& shares) {
    float largest = 0;
    for (const float view : shares.views) largest = std::max(largest, view);
    std::printf("camera loom: %s: %zu views, %d over a tenth, largest %.0f%%\n", what.c_str(),
                shares.views.size(), shares.Over(kShareOfNote), 100 * largest);
    std::fflush(stdout);
    std::string worst;
    for (const std::string& view : shares.worst) worst += "\n  " + view;
    EXPECT_EQ(shares.Over(kShareOfNote), 0) << worst;
}

TEST_F(CameraLoom, RivalYardsGateTowers) {
    StartIn(game::scenes::kDayLevel);
    std::vector<Spot> spots;
    // In each front corner, and by the gate's towers, inside and out.
    for (int i = 0; i < 4; ++i) {
        const SceneObject& site = Named(fmt::format("RivalBase_{:02}", i));
        AddAround(
            spots, site, fmt::format("yard{}", i),
            {{7.9f, 0, 7.9f}, {-7.9f, 0, 7.9f}, {4.4f, 0, 9}, {-4.4f, 0, 9}, {6, 0, 10.6f}, {-6, 0, 10.6f}},
            PartsAt(site, {"Walls", "Tint"}));
    }
    ExpectLittleLooms("yards", Measure(spots));
}

TEST_F(CameraLoom, LakeHomePortal) {
    StartIn(game::scenes::kFishingLevel);
    std::vector<Spot> spots;
    const SceneObject& site = Named("PortalHome");
    // Beside its ring, and before and behind it, clear of the zone that would take the player away.
    AddAround(spots, site, "portal", {{4, 0, 0}, {-4, 0, 0}, {2.5f, 0, -3}, {-2.5f, 0, 3}},
              PartsAt(site, {"Frame", "Swirl"}));
    ExpectLittleLooms("portal", Measure(spots));
}

}  // namespace
}  // namespace test
