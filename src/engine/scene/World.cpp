/*
 * Runs a game frame by frame: Step moves the clocks, wakes new objects, gives systems and
 * components their turns, then destroys doomed objects and swaps scenes. Components enter the step
 * lists through RunFirstFrames. Destruction waits in a queue, so that objects do not vanish under
 * a running callback, and `busy` marks the time in which a scene load has to wait as well.
 */
#include "engine/scene/World.h"

#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// The allocator keeps what is freed for the next frames, which a software rasteriser needs. What the old
/// scene held would thus stay with the process for good, since the new one, built beside it, seldom
/// fits in its holes.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

World::World(Random& random)
    : random(random),
      scheduler(std::make_unique<Scheduler>(time)),
      sceneRoot(MakeRoot("")),
      persistentRoot(MakeRoot("Persistent")) {
    sceneRoot->Wake();
    persistentRoot->Wake();
}

World::~World() {
    // Objects go first, while the scheduler and systems still exist for their OnDestroy; systems
    // then go in reverse order of being added.
    DestroyAllObjects();
    scheduler.reset();
    while (!systems.empty()) systems.pop_back();
}

template <class... Args>
void World::TellSystems(void (System::*moment)(Args...), Args... args) {
    // By index, because a system may bring another into use.
    for (std::size_t i = 0; i < systems.size(); ++i) (*systems[i].*moment)(args...);
}

void World::Step(float realSeconds) {
    busy = true;
    ++time.frame;
    time.unscaledDelta = std::max(realSeconds, 0.0f);
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.2 * 2 = 0.4 s of game
    // time.
    time.delta = IsPaused() ? 0 : std::min(time.unscaledDelta, Time::kLongestFrame) * time.scale;
    time.now += time.delta;

    WakeNewObjects();
    TellSystems(&System::OnFrameBegin);
    if (!IsPaused()) Simulate();
    TellSystems(&System::OnPresent);
    DestroyDoomedObjects();
    if (!IsPaused()) AdvanceSceneLoad();
    busy = false;
}

void World::Simulate() {
    RunFixedSteps();
    // Components started here get their first fixed step in a later frame. One started by the
    // second call below still gets its late step in this frame, but its first update in the next.
    RunFirstFrames();
    RunSteps(updates, &Component::Steps::update, &Component::OnUpdate, time.delta);
    scheduler->RunDue();
    TellSystems(&System::OnTimers);
    // What the steps so far have shown or spawned must not be drawn before it has set itself up.
    RunFirstFrames();
    TellSystems(&System::OnAnimate, time.delta);
    RunSteps(lateUpdates, &Component::Steps::lateUpdate, &Component::OnLateUpdate, time.delta);
}

void World::RunFixedSteps() {
    unsimulatedTime += time.delta;
    while (unsimulatedTime >= Time::kFixedStep) {
        unsimulatedTime -= Time::kFixedStep;
        TellSystems(&System::OnFixedStepBegin);
        RunSteps(fixedUpdates, &Component::Steps::fixedUpdate, &Component::OnFixedUpdate, Time::kFixedStep);
        TellSystems(&System::OnFixedStep, Time::kFixedStep);
    }
    // With nothing carried over, a frame of 0.05 s runs two steps and leaves about 0.01 s, a
    // fraction of 0.5.
    TellSystems(&System::OnFixedStepsDone, static_cast<float>(unsimulatedTime / Time::kFixedStep));
}

void World::RunFirstFrames() {
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component || component->started || !component->running) continue;
        if (component->Object().IsBeingDestroyed()) continue;
        // Set before the lists are filled, so a duplicate entry does not add the component to them
        // twice.
        component->started = true;
        fixedUpdates.push_back(component);
        updates.push_back(component);
        lateUpdates.push_back(component);
        component->OnStart();
    }
    awaitingStart.clear();
}

void World::RunSteps(std::vector<Ref<Component>>& list, bool Component::Steps::*wanted,
                     void (Component::*step)(float), float dt) {
    // RunFirstFrames adds a component once, so an entry dropped here does not come back, while one
    // that is merely not running stays and is skipped. RunFirstFrames must not be called from a
    // step, as it would grow the list under the loop.
    std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry->steps.*wanted); });
    for (const Ref<Component>& component : list) {
        if (component->running) (*component.*step)(dt);
    }
}

void World::FailOnMissingService(const char* typeName) {
    throw std::logic_error(fmt::format("No service of type {} was provided at boot.", typeName));
}

void* World::Lookup(TypeId type) const {
    for (const auto& [id, service] : registry) {
        if (id == type) return service;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> World::MakeRoot(std::string name) {
    return std::unique_ptr<SceneObject>{new SceneObject(*this, std::move(name))};
}

SceneObject* World::Spawn(const Template& source, const Pose& pose, SceneObject* parent) {
    return Spawn(source, parent ? *parent : *sceneRoot,
                 [&](SceneObject& object) { object.SetWorldPose(pose); });
}

SceneObject* World::Spawn(const Template& source, SceneObject& parent) {
    return Spawn(source, parent, [](SceneObject&) {});
}

SceneObject* World::Spawn(const Template& source, SceneObject& parent, const Builder& place) {
    if (!source) return nullptr;
    SceneObject& object = parent.CreateChild(source.recipe->name);
    source.recipe->build(object);
    // Placed while still asleep, so that components are created at their final pose. Under a
    // sleeping parent the object stays asleep and wakes with it.
    place(object);
    if (parent.awake) object.Wake();
    return &object;
}

void World::WakeNewObjects() {
    // Waking may add more objects; the list is emptied before that, so they land in it and get
    // another round.
    while (!awaitingWake.empty()) {
        // Marked first, so that objects built together are all active when the first of them is created.
        const auto objects = std::exchange(awaitingWake, {});
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->MarkAwake();
        }
        persistentRoot->RefreshActivity();
        sceneRoot->RefreshActivity();
    }
}

void World::DestroyDoomedObjects() {
    // By index, because what is destroyed may destroy more.
    for (std::size_t i = 0; i < awaitingDestruction.size(); ++i) {
        SceneObject* object = awaitingDestruction[i].Get();
        if (!object) continue;
        object->TearDown();
        // Dropping the returned pointer deletes the object with all it owns, which may empty later
        // entries of the queue.
        object->Detach();
    }
    awaitingDestruction.clear();
}

void World::DestroyAllObjects() {
    // Stays set, so a LoadScene from an OnDestroy merely leaves a request. Both trees are torn
    // down before either is emptied, so that such callbacks can still reach the other tree's
    // objects.
    busy = true;
    sceneRequest.reset();
    sceneRoot->TearDown();
    persistentRoot->TearDown();
    sceneRoot->children.clear();
    sceneRoot->components.clear();
    persistentRoot->children.clear();
    persistentRoot->components.clear();
}

void World::RegisterScene(std::string name, Builder build) {
    scenes[std::move(name)] = std::move(build);
}

void World::LoadScene(const std::string& name) {
    RequestScene(name, false);
    if (busy) return;
    // Held during the swap, so a LoadScene from a waking component is left for the end of a later
    // Step.
    busy = true;
    AdvanceSceneLoad();
    busy = false;
}

void World::LoadSceneInBackground(const std::string& name) {
    if (!sceneRequest || sceneRequest->name != name) RequestScene(name, true);
}

void World::RequestScene(const std::string& name, bool inBackground) {
    if (!scenes.contains(name)) return log::Error("There is no scene named '{}'.", name);
    sceneRequest = SceneRequest{name, inBackground};
}

void World::AdvanceSceneLoad() {
    if (!sceneRequest) return;
    if (!sceneRequest->built) {
        sceneRequest->built = MakeRoot(sceneRequest->name);
        scenes.at(sceneRequest->name)(*sceneRequest->built);
        // A background load ends its first call here; the next call finds `built` filled and
        // swaps.
        if (sceneRequest->inBackground) return;
    }
    std::unique_ptr<SceneObject> next = std::move(sceneRequest->built);
    // Cleared before the teardown and waking run callbacks, so a load requested by one of them is
    // not lost.
    sceneRequest.reset();

    sceneRoot->TearDown();
    sceneRoot = std::move(next);
    sceneRoot->Wake();
    DestroyDoomedObjects();
    ReturnFreedMemory();
}

void World::SetWindowFocused(bool focused) {
    ChangeAppState(&AppState::windowFocused, focused);
}

void World::SetInBackground(bool inBackground) {
    ChangeAppState(&AppState::inBackground, inBackground);
}

void World::SetCovered(bool covered) {
    ChangeAppState(&AppState::covered, covered);
}

void World::ChangeAppState(bool AppState::*flag, bool value) {
    const bool hadFocus = HasFocus();
    const bool wasPaused = IsPaused();
    app.*flag = value;
    const bool focused = HasFocus();
    const bool paused = IsPaused();

    // A listener may change the state again. Everyone then hears of that, and no more of the older news.
    const auto tell = [this](void (Component::*moment)(bool), bool (World::*query)() const, bool news) {
        for (Component* component : FindAll<Component>()) {
            if (component->running && (this->*query)() == news) (component->*moment)(news);
        }
    };
    // Keeps a listener from replacing the scene while the loops hold raw pointers. The old value
    // returns afterwards, as this may run inside Step.
    const bool wasBusy = std::exchange(busy, true);
    // Covering a focused window tells of the lost focus, then of the pause; uncovering it tells of
    // the resumption, then of the focus.
    if (wasPaused && !paused) tell(&Component::OnAppPause, &World::IsPaused, false);
    if (hadFocus != focused && HasFocus() == focused) {
        TellSystems(&System::OnAppFocus, focused);
        tell(&Component::OnAppFocus, &World::HasFocus, focused);
    }
    if (!wasPaused && paused) tell(&Component::OnAppPause, &World::IsPaused, true);
    busy = wasBusy;
}

void World::Quit() {
    busy = true;
    for (Component* component : FindAll<Component>(Search::IncludeInactive)) {
        if (component->created) component->OnAppQuit();
    }
    DestroyAllObjects();
}

}  // namespace engine
