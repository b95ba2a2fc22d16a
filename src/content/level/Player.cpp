#include "content/level/Player.h"

#include "content/Props.h"
#include "content/templates/CharacterRig.h"
#include "content/ui/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"
#include "game/level/Tags.h"
#include "game/player/ComponentSwitch.h"
#include "game/player/FallGuard.h"
#include "game/player/ParticleOnMove.h"
#include "game/player/PickUpMark.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerGizmitBuyer.h"
#include "game/player/PlayerHitReaction.h"
#include "game/player/PlayerUtilityScript.h"
#include "game/player/SwingPickaxe.h"
#include "game/player/ThirdPersonCameraPro.h"
#include "game/player/locomotion/BasicBehaviour.h"
#include "game/player/locomotion/MoveBehaviour.h"

namespace content {
namespace {

// In metres.
constexpr float kBodyRadius = 0.45f;
constexpr float kBodyHeight = 1.9f;
constexpr float kJumpClearance = 1.5f;
constexpr float kFocusHeight = 1.8f;  ///< Of what the camera looks at: below the lowest boughs and eaves.

constexpr float kSprintFactor = 1.3f;  ///< Of the run speed, so that it grows with each upgrade.

game::MoveBehaviour& AddLocomotion(SceneObject& player) {
    player.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * (kBodyHeight / 2));
    player.Add<RigidBody>();
    player.Add<game::FallGuard>();

    auto& manager = player.Add<game::BasicBehaviour>();
    manager.turnSmoothing = 0.16f;
    manager.groundLayers = ~LayerMask{game::layers::kCameraSolid};

    auto& move = player.Add<game::MoveBehaviour>();
    move.sprintSpeed = kSprintFactor * static_cast<float>(game::PlayerUtilityScript::SavedSpeed());
    move.jumpHeight = kJumpClearance * game::MoveBehaviour::kRisingGravity;
    move.jumpInertialForce = 3;
    move.turnSpeedMultiplier = 2.5f;
    move.acceleration = 12;

    Input& input = player.GetWorld().Use<Input>();
    input.BindAxis(game::BasicBehaviour::kHorizontalAxis, {Key::A, Key::Left}, {Key::D, Key::Right});
    input.BindAxis(game::BasicBehaviour::kVerticalAxis, {Key::S, Key::Down}, {Key::W, Key::Up});
    input.BindButton(manager.sprintButton, {Key::Shift});
    input.BindButton(move.jumpButton, {Key::Space});
    return move;
}

/// One for every weapon, fixed before the chest: following the hand, it would leave a box and meet it
/// again within one swing. It stays off the player's layer, where it would take the enemies' blows.
Collider& AddHitbox(SceneObject& player) {
    SceneObject& hitbox = player.AddChild("SwingHitbox", {0, 1, 0.9f});
    Collider& collider = hitbox.Add<SphereCollider>(1.7f).SetTrigger();
    collider.SetEnabled(false);
    hitbox.Add<game::SwingPickaxe>();
    return collider;
}

game::PlayerActionMaster& AddHands(SceneObject& player) {
    auto& hands = player.Add<game::PlayerActionMaster>();
    hands.animator = player.Get<Animator>();
    hands.gizmitLayer = {game::layers::kGizmit};
    hands.gizmitHoldPoint = Marker(player, "HoldPoint");

    hands.BaseBallObj = AddHandItem(player, "bat");
    hands.slapHandObj = AddHandItem(player, "slap_hand");
    hands.specialWeaponsParent = AddSpecialWeapons(player);
    hands.batHitbox = AddHitbox(player);
    return hands;
}

/// Dashes round a circle that lie flat on the ground, brightest along their middle.
Geometry MarkRing() {
    constexpr int kDashes = 6;
    constexpr int kStepsPerDash = 6;
    constexpr float kDashShare = 0.72f;  ///< Of each dash's share of the circle; the rest is the gap.
    struct Edge {
        float radius;
        std::uint8_t opacity;
    };
    constexpr Edge kEdges[] = {{0.76f, 0}, {0.82f, 255}, {1.0f, 255}, {1.06f, 0}};
    constexpr auto kEdgeCount = static_cast<std::uint32_t>(std::size(kEdges));

    Geometry ring;
    for (int dash = 0; dash < kDashes; ++dash) {
        const auto first = static_cast<std::uint32_t>(ring.vertices.size());
        for (int step = 0; step <= kStepsPerDash; ++step) {
            const float around =
                (static_cast<float>(dash) + kDashShare * static_cast<float>(step) / kStepsPerDash) / kDashes;
            const Vec3 outwards = AroundAxis(kUp, 360 * around) * kForward;
            for (const Edge& edge : kEdges) {
                ring.vertices.push_back(
                    {outwards * edge.radius, kUp, {255, 255, 255, edge.opacity}, {around, 0}});
            }
        }
        for (std::uint32_t step = 0; step < kStepsPerDash; ++step) {
            for (std::uint32_t edge = 0; edge + 1 < kEdgeCount; ++edge) {
                const std::uint32_t low = first + step * kEdgeCount + edge, next = low + kEdgeCount;
                ring.indices.insert(ring.indices.end(), {low, next, low + 1, low + 1, next, next + 1});
            }
        }
    }
    return ring;
}

/// Marks the gizmit that the pick-up would take.
void AddPickUpMark(Level& level, game::PlayerGizmitBuyer& buyer) {
    SceneObject& ring = level.root.AddChild("PickUpRing");
    const Material glow{
        .surface = Surface::Blended, .lit = false, .doubleSided = true, .color = Lerp(kGold, kWhite, 0.3f)};
    ring.Add<MeshRenderer>(std::make_shared<Mesh>(std::vector<Mesh::Part>{{MarkRing(), glow}})).castsShadow =
        false;
    ring.SetActive(false);
    auto& mark = level.root.AddChild("PickUpMark").Add<game::PickUpMark>();
    mark.buyer = buyer;
    mark.ring = ring;
}

game::PlayerGizmitBuyer& AddLanePickUp(const game::PlayerActionMaster& hands) {
    auto& buyer = hands.Object().Add<game::PlayerGizmitBuyer>();
    buyer.gizmitLayer = hands.gizmitLayer;
    buyer.carryPoint = hands.gizmitHoldPoint;
    buyer.playerAnimator = hands.animator;
    return buyer;
}

void AddDust(SceneObject& player) {
    SceneObject& feet = player.AddChild("RunningDust", {0, 0.15f, -0.2f});
    auto& dust = feet.Add<ParticleEffect>();
    dust.looping = true;
    dust.rate = 30;
    dust.area = {0.25f, 0, 0.1f};
    dust.spread = 60;
    dust.speed = {0.5f, 1.4f};
    dust.lifetime = {0.25f, 0.4f};
    dust.size = {0.35f, 0.6f};
    dust.spin = {-90, 90};
    dust.colors = {Rgb(0xFFFFFF), Rgb(0xFFF4DC)};
    dust.sizeOverLife = {{{0, 0.5f}, {1, 1.3f}}};
    dust.alphaOverLife = {{{0, 0.8f}, {1, 0}}};
    feet.Add<game::ParticleOnMove>().minMoveThreshold = 0.03f;
}

Camera& AddFollowCamera(SceneObject& root, const SceneObject& player) {
    SceneObject& rig = root.AddChild("CameraRig");
    auto& follow = rig.Add<game::ThirdPersonCameraPro>();
    follow.pivotOffset = kUp * kFocusHeight;
    follow.shoulderOffset = kZero;
    follow.sensitivityX = 6;
    follow.sensitivityY = 3;
    follow.minVerticalAngle = 18;  // Also the pitch that a level begins with.
    follow.maxVerticalAngle = 55;  // Lift and steps up are off, so the view is never steeper than this.
    follow.defaultDistance = 9;
    // Only what cannot fade holds the camera in, and never onto the head.
    follow.minDistance = 2;
    follow.collisionLayers = {game::layers::kCameraSolid};
    follow.collisionRadius = 0.35f;
    // Only what truly stands in the line of sight makes the camera step in front of it; what a wider cast
    // would graze, the distance cast has already pulled it in before.
    follow.viewCheckRadius = 0.05f;
    follow.wallHeightBoost = 0;
    follow.viewResolveSteps = 0;
    follow.wallBoostSpeed = 8;
    // Quick, so that the distance is where the distance cast wants it by the time the line of sight is
    // blocked, and the camera need not leap in front of a lamp or a bush and back.
    follow.collisionDamping = 25;
    // The player's drawn pose is already smooth between physics steps, so the focus keeps up with it at
    // every frame rate a screen shows rather than trailing a run by a body's width.
    follow.pivotSmooth = 150;
    // The camera takes up its place round the smoothed focus within the frame at every frame rate a screen
    // shows: any lag behind a player who runs sideways would turn the view, and the controls with it. The
    // focus and the distance are smoothed already, and nothing but the ground and the cliffs moves it aside.
    follow.lookSmooth = 1000;

    // The view until there is a player to follow.
    const Quat view = player.Rotation() * AroundAxis(kRight, follow.minVerticalAngle);
    rig.SetWorldPose(
        {player.Position() + follow.pivotOffset - view * kForward * follow.defaultDistance, view});
    auto& camera = rig.AddChild("MainCamera").Add<Camera>();
    camera.nearClip = 0.1f;  // Backed against a wall, the camera comes close to it.
    return camera;
}

}  // namespace

void AddPlayer(Level& level) {
    const SceneObject& spawn = Marker(level.land, "PlayerSpawn");
    SceneObject& player = level.root.AddChild("Player", spawn.Position(), spawn.Rotation());
    player.tag = game::tags::kPlayer;
    player.layer = game::layers::kPlayer;

    Animator& animator = AddSwitchableCharacter(player, PeopleGraphs::Of(player).player);
    auto& move = AddLocomotion(player);
    auto& hands = AddHands(player);
    auto& buyer = AddLanePickUp(hands);
    AddPickUpMark(level, buyer);
    AddDust(player);

    // Keys work without the on-screen controls, so being immobile switches off what reads them.
    SceneObject& mobility = player.AddChild("Mobility");
    mobility.Add<game::ComponentSwitch>().components = {move, hands, buyer};
    auto& reaction = player.Add<game::PlayerHitReaction>();
    reaction.animator = animator;
    reaction.movementComponents = {mobility};

    Camera& camera = AddFollowCamera(level.root, player);
    // What stands between the camera and the player turns see-through, rather than the camera coming in.
    camera.subject = player;
    camera.subjectHeight = kBodyHeight;
    camera.subjectRadius = kBodyRadius;
    level.manager.mainCamera = camera;
    level.player = &hands;
}

void HideWhileImmobile(Level& level, SceneObject& controls) {
    level.player->Object().Get<game::PlayerHitReaction>()->movementComponents.emplace_back(controls);
}

}  // namespace content
