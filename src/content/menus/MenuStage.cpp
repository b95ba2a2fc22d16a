/*
 * Builds the 3D backdrop that menus are drawn over, and the waving figures that stand in it.
 * AddMenuStage puts the sky and the camera under the root, loads the fairground, then uses its
 * markers to place the gizmits, the podium and the spot for a figure, which it returns.
 * AddWavingCharacter fills such a spot. The camera's placing and its lens share kLens, so a point
 * given in canvas units stays at that point when the screen changes shape.
 */
#include "content/menus/MenuStage.h"

#include <fmt/core.h>

#include "content/Props.h"
#include "content/templates/CharacterRig.h"
#include "content/templates/GizmitTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/effects/MaterialYOffsetTween.h"
#include "game/level/SkyboxRotator.h"

namespace content {

namespace {

constexpr float kChestHeight = 1.65f;  ///< Metres above the lawn, for a figure on the podium.
constexpr float kPodiumWidth = 0.72f;  ///< Of the model, which would dwarf a figure seen from close by.
constexpr float kPitch = 5;            ///< Degrees downwards.
constexpr float kLens = 850;           ///< Units of the canvas that a metre covers when it is a metre away.

/// Keeps the picture at the scale of the canvas on every shape of screen, so that widgets stay beside what
/// they belong to.
class CanvasLens final : public Component {
public:
    explicit CanvasLens(Camera& camera) : camera(camera) {}

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate(float /*dt*/) override { Fit(); }

    void Fit() const {
        // At least one pixel each way, as the width is a divisor below.
        const Vec2 screen = glm::max(GetWorld().Use<Input>().ScreenSize(), 1.0f);
        const Vec2 least = Canvas::kReferenceSize;
        // A wide screen keeps the reference height. A narrow one gets a taller canvas, so that the
        // reference width still fits.
        const float canvasHeight = std::max(least.y, least.x * screen.y / screen.x);
        // Half the height over kLens is the tangent of half the angle: a canvas 1700 units high
        // would give 2 * atan(1) = 90 degrees.
        camera->fieldOfView = 2 * glm::degrees(std::atan(canvasHeight / 2 / kLens));
    }

    Ref<Camera> camera;
};

class Greeter final : public Component {
public:
    explicit Greeter(Animator& animator) : animator(animator) {}

private:
    void OnEnable() override { StartRoutine(Greet()); }

    // Waves before it waits, so a figure greets as soon as it is enabled. The loop has no end of
    // its own.
    Routine Greet() {
        constexpr float kSecondsBetweenWaves = 6;
        for (;;) {
            animator->SetTrigger(PeopleGraphs::kWaveTrigger);
            co_await Seconds{kSecondsBetweenWaves};
        }
    }

    Ref<Animator> animator;
};

/// The camera stays straight in front of the podium, and turns away to put it to one side.
void AddCamera(SceneObject& root, const StageView& view) {
    // Turning by the angle of the offset cancels it in the camera's position. For x = -250 the
    // camera turns about 16.4 degrees to the right, which moves the podium left on the screen.
    const Quat heading = FromEuler({kPitch, -glm::degrees(std::atan(view.chestAt.x / kLens)), 0});
    // Dividing by kLens makes a slope of canvas units. As z is 1, `distance` counts along the line
    // of sight: at 4.8 metres, one metre covers 850 / 4.8, about 177 units.
    const Vec3 toChest = heading * Vec3{view.chestAt / kLens, 1} * view.distance;
    SceneObject& object = root.AddChild("Camera", kUp * kChestHeight - toChest, heading);
    object.Add<CanvasLens>(object.Add<Camera>());
}

void AddSky(SceneObject& root) {
    SceneObject& sky = root.AddChild("Sky");
    sky.Add<Sky>().daylight = {.shadowDistance = 22, .closeUp = true};
    sky.Add<game::SkyboxRotator>().rotationSpeed = 0.6f;
}

/// The gizmits round the podium, which hop one after another.
void AddAudience(SceneObject& fairground) {
    constexpr const char* kCast[] = {"Zestling", "Puddlepip", "Regalump", "Emberoo", "Toastle", "Moonwhal"};
    constexpr float kHopSeconds = 0.24f;
    constexpr float kTurnSeconds = 0.7f;
    constexpr float kRoundSeconds = 5;

    World& world = fairground.GetWorld();
    for (std::size_t i = 0; i < std::size(kCast); ++i) {
        // The names run from Gizmit_00 to Gizmit_05, so a longer cast needs more markers in the
        // scenery.
        SceneObject& place = Marker(fairground, fmt::format("Gizmit_{:02}", i));
        SceneObject& figure = GizmitTable::Of(world).AddFigure(place, kCast[i]);
        // Each round lasts wait + 4 * 0.24 + (5 - wait) = 5.96 seconds, so the gizmits never drift
        // out of turn. The third waits 1.4, hops for 0.96 and rests for 3.6. The wait must stay
        // below kRoundSeconds, which allows a cast of eight. An even number of loops ends the hop
        // back on the ground.
        const float wait = kTurnSeconds * static_cast<float>(i);
        Tween round = Tween::Sequence();
        round.AppendInterval(wait)
            .Append(MoveTo(figure, kUp * 0.45f, kHopSeconds).WithLoops(4, LoopType::BackAndForth))
            .AppendInterval(kRoundSeconds - wait);
        world.Use<Tweens>().Play(figure, round.WithLoops(Tween::kEndless));
    }
}

/// The inside of a funnel that fades out at its top. Only its far side shows, behind the figure.
Geometry Funnel() {
    constexpr std::uint32_t kSides = 16;
    struct Ring {
        float radius, height;
        std::uint8_t opacity;
    };
    constexpr Ring kRings[] = {{1.6f, 0, 255}, {1.75f, 1.3f, 230}, {1.9f, 2.6f, 0}};
    constexpr std::uint32_t kRingCount = std::size(kRings);

    Geometry funnel;
    // One column more than there are sides: the last lies on the first but has 1 instead of 0 as
    // its texture coordinate, so the picture does not run backwards across the final side.
    for (std::uint32_t side = 0; side <= kSides; ++side) {
        const float around = static_cast<float>(side) / kSides;
        const Vec3 outwards = AroundAxis(kUp, 360 * around) * kForward;
        for (const Ring& ring : kRings) {
            funnel.vertices.push_back({outwards * ring.radius + kUp * ring.height,
                                       -outwards,
                                       {255, 255, 255, ring.opacity},
                                       {around, 1 - ring.height / kRings[kRingCount - 1].height}});
        }
    }
    for (std::uint32_t side = 0; side < kSides; ++side) {
        for (std::uint32_t ring = 0; ring + 1 < kRingCount; ++ring) {
            // Vertices are stored column by column, three rings each. The first quad joins 0 and 1
            // to 3 and 4. The order of the corners decides which face of the wall is seen.
            const std::uint32_t low = side * kRingCount + ring, next = low + kRingCount;
            funnel.indices.insert(funnel.indices.end(), {low, low + 1, next, next, low + 1, next + 1});
        }
    }
    return funnel;
}

void AddRisingStars(SceneObject& place) {
    // Blending is what lets the rings' opacity show. The picture repeats a whole four times round,
    // so its edges meet at the seam.
    const Material stars{.surface = Surface::Blended,
                         .lit = false,
                         .baseMap = &place.GetWorld().Service<Assets>().Get<Bitmap>("images/star_field.png"),
                         .tiling = {4, 1.2f}};
    SceneObject& column = place.AddChild("RisingStars");
    column.Add<MeshRenderer>(std::make_shared<Mesh>(std::vector<Mesh::Part>{{Funnel(), stars}}));
    column.Add<game::MaterialYOffsetTween>();
}

}  // namespace

SceneObject& AddMenuStage(SceneObject& root, const StageView& view) {
    AddSky(root);
    AddCamera(root, view);

    SceneObject& fairground = AddScenery(root, "menu_world");
    AddAudience(fairground);

    SceneObject& podium = AddModel(Marker(fairground, "Podium"), "scenery/podium");
    // The column of stars hangs below the podium and is narrowed with it.
    podium.SetLocalScale({kPodiumWidth, 1, kPodiumWidth});
    SceneObject& top = Marker(podium, "Figure");
    AddRisingStars(top);
    // Hangs from the root instead of the podium, so that figures keep their own proportions.
    return root.AddChild("Preview", top.Position(), top.Rotation());
}

SceneObject& AddWavingCharacter(SceneObject& parent, int characterId) {
    SceneObject& character = parent.AddChild(fmt::format("Preview{}", characterId));
    character.Add<Greeter>(AddCharacterFigure(character, characterId));
    return character;
}

}  // namespace content
