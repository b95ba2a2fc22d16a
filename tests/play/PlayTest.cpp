/*
 * Runs the whole game in the test's process and gives a test hands and eyes on it. A start stores
 * a record if there is none, builds a Launch that owns world, storage and input driver, and loads
 * scenes until the wanted one stands. Time then passes through Step, on which the other waiting
 * methods rest. Walking goes through Follow, which asks a guide agent for the way and turns the
 * answer into moves of one finger on the stick. Lookups throw when they find nothing, so a run has
 * to be started first.
 */
#include "play/PlayTest.h"

#include "content/Boot.h"
#include "engine/core/NumberText.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/Ui.h"
#include "game/level/Tags.h"
#include "game/save/SaveFormat.h"
#include "services/ads/house/HouseAdView.h"

namespace test {

using namespace engine;

namespace {

constexpr int kFirstFrames = 2;

// The stick is eased off near the goal, or a fast player would slide past it.
constexpr float kBrakingSeconds = 0.2f;
constexpr float kLeastPush = 0.3f;

constexpr PointerId kNoFinger = -1;

// Rounds instead of cutting off, since a float quotient may fall a hair below the whole number and
// lose a frame.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Time::kFixedStep));
}

/// A bodiless agent that knows the way.
NavAgent& AddGuide(World& world, Vec3 position) {
    auto& guide = world.SceneRoot().AddChild("Guide", position).Add<NavAgent>();
    guide.radius = 0;
    guide.passesGates = true;
    world.WakeNewObjects();
    return guide;
}

/// The way that the guide took in the last frame; then it is put back on the player for the next.
Vec3 AskTheWay(NavAgent& guide, Vec3 from, Vec3 to) {
    // The velocity is read before the guide is moved, because it answers the question of the frame
    // before. On the first call there may be none yet, and the straight line stands in.
    const Vec3 along = Normalized(Flattened(guide.DesiredVelocity()));
    guide.SetNextPosition(from);
    guide.SetDestination(to);
    // The mesh stops short of walls, so the last steps go straight for the goal.
    return guide.RemainingDistance() > 1 && along != kZero ? along : Normalized(Flattened(to - from));
}

/// The tilt of the stick that moves the player along `heading`, as the camera sees it.
Vec2 TiltFor(Vec3 heading, const Camera& camera) {
    // The first part is the share of `heading` to the camera's right, the second the share ahead.
    // With the camera looking along +x, `ahead` is (1, 0, 0) and its right (0, 0, -1), so a
    // heading of +z gives (-1, 0): full left.
    const Vec3 ahead = Normalized(Flattened(camera.Object().Forward()));
    return {glm::dot(heading, Vec3{ahead.z, 0, -ahead.x}), glm::dot(heading, ahead)};
}

}  // namespace

/// One run of the game, from boot to quit.
struct PlayTest::Launch {
    Launch(std::uint64_t seed, const std::string& folder) : random(seed), storage(folder) {}

    // The order matters: the world is built from `random` and the driver from the world.
    // Destruction runs backwards, so random source and storage outlive the world that uses them.
    Random random;
    Storage storage;
    World world{random};
    InputDriver driver{world};
    // Empty until this run's audio manager has turned up; it keeps ListenToSounds from hooking on
    // twice.
    Ref<game::AudioManager> heard;
    PointerId stickFinger = kNoFinger;  ///< Left on the stick by the last walk.
    Vec2 stickOffset{0};
};

// Both are defined here because the unique_ptr member needs the complete Launch, which the header
// only declares.
PlayTest::PlayTest() = default;
PlayTest::~PlayTest() = default;

game::GameSaveData PlayTest::ReturningPlayer() {
    game::GameSaveData save;
    save.playerName = "Robin's Home";
    save.specialWeaponKey = 1;
    save.fishingrodKey = 1;
    return save;
}

void PlayTest::Store(const game::GameSaveData& save) {
    // The old run quits before the write, or whatever it saves on its way out could replace this
    // record.
    Quit();
    EXPECT_TRUE(
        Storage{dataFolder.Path()}.Saves().Save(game::SaveManager::SaveKey, game::WriteSaveData(save)));
    hasRecord = true;
}

void PlayTest::Boot() {
    Quit();
    // Set even when the folder is still empty: after a plain Boot, a later StartIn goes on with
    // what that run left and does not put a returning player in its place.
    hasRecord = true;
    current = std::make_unique<Launch>(seed, dataFolder.Path());
    World& world = current->world;
    world.Provide<Assets>(GameAssets());
    world.Provide<Device>(device);
    world.Provide<WallClock>(clock);
    current->storage.ProvideTo(world);
    content::Boot(world, dataFolder.Path());
}

void PlayTest::StartIn(const std::string& scene) {
    if (!hasRecord) Store(ReturningPlayer());
    Boot();
    // The start scene comes first, then the wanted one. If they are the same, the second round
    // loads nothing and just runs more frames. An unknown name shows in the scene name right after
    // the load, and throws.
    for (const std::string& next : {std::string{game::scenes::kStart}, scene}) {
        if (GetWorld().SceneName() != next) GetWorld().LoadScene(next);
        if (GetWorld().SceneName() != next) throw std::runtime_error("The game has no scene " + next);
        Step(kFirstFrames);
    }
}

void PlayTest::StartIn(const std::string& scene, const game::GameSaveData& save) {
    Store(save);
    StartIn(scene);
}

// Does nothing without a run. Kill differs by leaving out the world's own Quit.
void PlayTest::Quit() {
    if (current) current->world.Quit();
    Kill();
}

void PlayTest::Kill() {
    current.reset();
}

void PlayTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Asked before every frame, since the audio manager may not exist yet when a run begins.
        ListenToSounds();
        GetWorld().Step(Time::kFixedStep);
    }
}

void PlayTest::ListenToSounds() {
    const auto& audio = game::AudioManager::Instance;
    if (!audio || current->heard) return;
    current->heard = audio;
    sounds.ListenTo(*audio);
}

void PlayTest::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

testing::AssertionResult PlayTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first step and once more after the last: a wait of two
    // frames steps twice and asks three times. A condition that holds already costs no time.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return testing::AssertionFailure() << "still waiting after " << seconds << " s";
        Step();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayTest::WaitForScene(const std::string& scene, float seconds) {
    testing::AssertionResult loaded = RunUntil([&] { return GetWorld().SceneName() == scene; }, seconds);
    if (!loaded) return loaded << " for " << scene << ", in " << GetWorld().SceneName();
    Step(kFirstFrames);
    return loaded;
}

InputDriver& PlayTest::Driver() const {
    return Required(current.get(), "run").driver;
}

testing::AssertionResult PlayTest::WalkTo(Vec3 point, float tolerance, float seconds) {
    return Follow([point] { return point; }, tolerance, seconds);
}

testing::AssertionResult PlayTest::WalkTo(const SceneObject& target, float tolerance, float seconds) {
    // The target may be destroyed on the way. The Ref then comes up empty and Required throws,
    // where a plain reference would dangle.
    const Ref<const SceneObject> followed{target};
    return Follow([followed] { return Required(followed.Get(), "target any more").Position(); }, tolerance,
                  seconds);
}

testing::AssertionResult PlayTest::WalkOnTowards(const SceneObject& target, float tolerance, float seconds) {
    const Ref<const SceneObject> followed{target};
    return Follow([followed] { return Required(followed.Get(), "target any more").Position(); }, tolerance,
                  seconds, true);
}

void PlayTest::LetGoOfTheStick() {
    if (!current || current->stickFinger == kNoFinger) return;
    // The stored finger is cleared in the same step, so a second call finds nothing to lift.
    Driver().Lift(std::exchange(current->stickFinger, kNoFinger));
}

testing::AssertionResult PlayTest::Follow(const std::function<Vec3()>& goal, float tolerance, float seconds,
                                          bool keepHolding) {
    const Ref<SceneObject> player = Player();
    const Ref<TouchStick> stick = The<TouchStick>();
    if (testing::AssertionResult usable = Driver().CanTouch(stick->Object().name); !usable) return usable;

    const auto gap = [&] { return Flattened(goal() - player->Position()); };
    // The lower bound of 1 keeps the distance above zero, as it is divided by below.
    const float brakingDistance = kBrakingSeconds * static_cast<float>(std::max(Record().playerspeed, 1));
    const Ref<NavAgent> guide = AddGuide(GetWorld(), player->Position());
    // A finger remembered from an earlier walk is worthless once the stick has dropped it. It is
    // lifted here so that a fresh press follows.
    if (!stick->IsHeld()) LetGoOfTheStick();
    if (current->stickFinger == kNoFinger) {
        current->stickFinger = Driver().Press(stick->Object().name);
        current->stickOffset = Vec2{0};
    }
    const PointerId finger = current->stickFinger;
    // A reference into the Launch, so that the next walk knows where a thumb that stayed down is.
    Vec2& offset = current->stickOffset;

    for (int left = FramesIn(seconds); left > 0 && stick && stick->IsHeld(); --left) {
        if (glm::length(gap()) <= tolerance) break;
        const Vec3 heading = AskTheWay(*guide, player->Position(), goal());
        // At speed 10 the braking distance is 2 m: 1 m from the goal the push is 0.5, and at 0.4 m
        // the computed 0.2 is raised to 0.3, so that the player does not creep.
        const float push = std::clamp(glm::length(gap()) / brakingDistance, kLeastPush, 1.0f);
        const Vec2 wanted = FullTiltTowards(heading) * push;
        // Move takes a difference, not a place: from an offset of (30, 0) to a wanted (50, 10) the
        // finger goes (20, 10).
        Driver().Move(finger, wanted - std::exchange(offset, wanted));
    }

    // Has to come before `gap` is used again, which reads the player's position. The Ref is empty
    // when the scene went away during the walk.
    if (!player) return testing::AssertionFailure() << "the scene ended on the way";
    testing::AssertionResult arrived{glm::length(gap()) <= tolerance};
    arrived << "the player is at " << text::Vector(player->Position()) << " and the goal at "
            << text::Vector(goal()) << (stick->IsHeld() ? "" : "; the stick was hidden or covered");
    guide->Object().Destroy();
    // The thumb stays down in one case alone: the goal was missed, the caller asked to hold on,
    // and the stick is still held.
    if (arrived || !keepHolding || !stick->IsHeld()) LetGoOfTheStick();
    return arrived;
}

Vec2 PlayTest::FullTiltTowards(Vec3 heading) const {
    // The radius is in canvas units; the scale turns it into pixels of the present screen.
    const float fullTilt = The<TouchStick>().radius * CanvasScale(GetWorld().Use<Input>().ScreenSize());
    return TiltFor(heading, Required(Camera::Main(GetWorld()), "camera")) * fullTilt;
}

World& PlayTest::GetWorld() const {
    return Required(current.get(), "run").world;
}

SceneObject& PlayTest::Named(std::string_view name) const {
    // The scene is searched first, so its object wins over a persistent one of the same name.
    SceneObject* found = GetWorld().SceneRoot().Find(name);
    return Required(found ? found : GetWorld().PersistentRoot().Find(name), name);
}

SceneObject& PlayTest::Player() const {
    for (const Collider* collider : GetWorld().FindAll<Collider>()) {
        if (collider->Object().tag == game::tags::kPlayer) return collider->Object();
    }
    throw std::runtime_error("The game has no player");
}

std::optional<Vec2> PlayTest::OnScreen(Vec3 point) const {
    const Vec2 screen = GetWorld().Use<Input>().ScreenSize();
    const Camera& camera = Required(Camera::Main(GetWorld()), "camera");
    const Vec4 clip = camera.ViewProjection(screen.x / screen.y) * Vec4{point, 1};
    // Points at or behind the camera's plane have no place on the screen, and dividing by a
    // negative w would mirror them into view.
    if (clip.w <= 0) return std::nullopt;
    const Vec3 device = Vec3{clip} / clip.w;
    if (glm::any(glm::greaterThan(glm::abs(device), Vec3{1}))) return std::nullopt;
    // From -1..1 to pixels: on a 1280x720 screen, (0.5, -0.5) becomes (960, 180).
    return (Vec2{device} + 1.0f) / 2.0f * screen;
}

std::optional<Vec2> PlayTest::DrawnWayToSafety() const {
    for (const auto& chevron : Named("SafetyTrail").Children()) {
        if (!chevron->IsActiveInHierarchy()) continue;
        const auto tail = OnScreen(chevron->Position());
        const auto tip = OnScreen(chevron->ToWorld(kForward));
        // Tail and tip must be more than a pixel apart, or the direction would be mostly rounding.
        if (tail && tip && glm::distance(*tail, *tip) > 1) return glm::normalize(*tip - *tail);
    }
    return std::nullopt;
}

bool PlayTest::ScreenShows(std::string_view fragment) const {
    return std::ranges::any_of(GetWorld().FindAll<Text>(), [&](const Text* label) {
        // Matching text is not enough: the label also needs a box on the screen.
        return label->GetText().find(fragment) != std::string::npos &&
               GetWorld().Use<Ui>().ScreenBoxOf(label->Object());
    });
}

std::span<const Vec2> PlayTest::SupportedScreens() {
    static const Vec2 screens[] = {{800, 450},  {800, 600},   {1024, 768}, {1280, 720},
                                   {1680, 720}, {2560, 1080}, {2560, 1440}};
    return screens;
}

std::vector<std::pair<std::string, Box>> PlayTest::ExpectThumbSizedControls() const {
    Ui& ui = GetWorld().Use<Ui>();
    // Half a pixel is allowed for rounding, so a 720 pixel high screen asks for 71.5.
    const float least = GetWorld().Use<Input>().ScreenSize().y / 10 - 0.5f;
    std::vector<std::pair<std::string, Box>> placed;
    for (const Control* control : ui.ReachableControls()) {
        // The areas that take drags have no look of their own, and span whole parts of the screen.
        if (!control->Object().Get<Image>()) continue;
        // An ad's size is the network's.
        if (control->Object().GetInParents<services::HouseAdView>()) continue;
        const std::string& name = control->Object().name;
        const Box box = *ui.ScreenBoxOf(control->Object());
        EXPECT_GE(std::min(box.Size().x, box.Size().y), least) << name;
        for (const auto& [other, otherBox] : placed) {
            // A negative part means a gap along that axis. Boxes that share 10 pixels across but
            // -5 upwards do not overlap, so both parts have to exceed the half pixel.
            const Vec2 shared = glm::min(box.max, otherBox.max) - glm::max(box.min, otherBox.min);
            EXPECT_FALSE(shared.x > 0.5f && shared.y > 0.5f) << name << " lies on " << other;
        }
        placed.emplace_back(name, box);
    }
    return placed;
}

void PlayTest::Screenshot(const std::string& path, int width, int height) const {
    Input& input = GetWorld().Use<Input>();
    // Kept so that the screen has its old size again afterwards; touches later in the test depend
    // on it.
    const Vec2 playedAt = input.ScreenSize();
    input.SetScreenSize({width, height});

    // Made before the renderer and therefore destroyed after it.
    const Window window{{.title = "Screenshot", .size = {width, height}, .offscreen = true}};
    Renderer renderer{GetWorld()};
    renderer.SetViewport(width, height);
    renderer.Draw();
    EXPECT_TRUE(renderer.ReadFrame().SavePng(path)) << path;
    input.SetScreenSize(playedAt);
}

}  // namespace test
