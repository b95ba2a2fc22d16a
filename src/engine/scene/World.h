#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/TypeId.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace engine {

class Scheduler;

/// One run of a game: its objects, its clocks, the systems that serve them and the frame that drives them.
class World {
public:
    /// `random`, like every provided service, must outlive the world.
    explicit World(Random& random);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that covers `realSeconds`.
    void Step(float realSeconds);

    const Time& GetTime() const { return time; }
    void SetTimeScale(float scale) { time.scale = scale; }
    Random& GetRandom() const { return random; }

    // Services, handed in at boot, and systems, owned by the world.

    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        registry.emplace_back(TypeIdOf<T>(), &service);
    }

    /// The service provided as T. A missing one is a fault of the boot code, and throws.
    template <class T>
    T& Service() const {
        void* service = Lookup(TypeIdOf<T>());
        if (!service) FailOnMissingService(typeid(T).name());
        return *static_cast<T*>(service);
    }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems.push_back(std::move(system));
        Provide<T>(added);
        return added;
    }

    /// The world's system T, made on first use from the world or from nothing.
    template <class T>
    T& Use() {
        if (void* system = Lookup(TypeIdOf<T>())) return *static_cast<T*>(system);
        if constexpr (std::is_constructible_v<T, World&>) {
            return AddSystem<T>(*this);
        } else {
            return AddSystem<T>();
        }
    }

    // Objects.

    SceneObject& SceneRoot() const { return *sceneRoot; }
    SceneObject& PersistentRoot() const { return *persistentRoot; }
    /// For readers that keep where many of the world's objects are.
    TransformWatch& Transforms() { return transforms; }

    /// A new object at a world pose, already created and enabled. None for an empty template.
    SceneObject* Spawn(const Template& source, const Pose& pose, SceneObject* parent = nullptr);
    /// The same under `parent`, at the template's own local pose.
    SceneObject* Spawn(const Template& source, SceneObject& parent);
    /// Builds an object under `parent`, lets `place` adjust it, and wakes it.
    SceneObject* Spawn(const Template& source, SceneObject& parent, const Builder& place);

    /// Wakes what was added to living objects now, instead of when the next frame begins.
    void WakeNewObjects();

    /// Searches the scene, then what survives scene loads, in hierarchy order.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        T* match = sceneRoot->GetInChildren<T>(search);
        return match ? match : persistentRoot->GetInChildren<T>(search);
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        sceneRoot->Collect(search, matches);
        persistentRoot->Collect(search, matches);
        return matches;
    }

    // Scenes. An unknown name logs an error and the current scene stays.

    void RegisterScene(std::string name, Builder build);
    /// Replaces the scene at once, or at the end of the frame when a component asks for it.
    void LoadScene(const std::string& name);
    /// Builds the scene at the end of this frame and swaps it in at the end of the next.
    void LoadSceneInBackground(const std::string& name);
    const std::string& SceneName() const { return sceneRoot->name; }

    // The application. While it is paused no component steps and game time stands still.

    void SetWindowFocused(bool focused);
    void SetInBackground(bool inBackground);  ///< Takes the focus and pauses.
    void SetCovered(bool covered);            ///< The same, while something such as an ad fills the screen.
    bool HasFocus() const { return app.windowFocused && !IsPaused(); }
    bool IsInBackground() const { return app.inBackground; }
    bool IsPaused() const { return app.inBackground || app.covered; }

    /// Asks whoever runs the frames to stop and call Quit.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Tells every component, then destroys every object. A world that dies without it tells nobody,
    /// as when a process is killed.
    void Quit();

private:
    friend class Component;
    friend class SceneObject;

    struct AppState {
        bool windowFocused = true;
        bool inBackground = false;
        bool covered = false;
    };

    struct SceneRequest {
        std::string name;
        bool inBackground = false;
        std::unique_ptr<SceneObject> built;
    };

    [[noreturn]] static void FailOnMissingService(const char* typeName);
    void* Lookup(TypeId type) const;
    std::unique_ptr<SceneObject> MakeRoot(std::string name);

    template <class... Args>
    void TellSystems(void (System::*moment)(Args...), Args... args);
    void RunSteps(std::vector<Ref<Component>>& list, bool Component::Steps::*wanted,
                  void (Component::*step)(float), float dt);
    void Simulate();
    void RunFixedSteps();
    void RunFirstFrames();
    void DestroyDoomedObjects();
    void DestroyAllObjects();

    void RequestScene(const std::string& name, bool inBackground);
    void AdvanceSceneLoad();
    void ChangeAppState(bool AppState::*flag, bool value);

    Random& random;
    Time time;
    double unsimulatedTime = 0;  ///< Game time not yet covered by a fixed step.
    AppState app;
    bool busy = false;  ///< Components are being called, so the scene must not be replaced yet.
    bool quitRequested = false;

    std::vector<std::pair<TypeId, void*>> registry;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Scheduler> scheduler;

    std::map<std::string, Builder> scenes;
    std::optional<SceneRequest> sceneRequest;
    TransformWatch transforms;  ///< Before the objects, so that it outlives them.
    std::unique_ptr<SceneObject> sceneRoot;
    std::unique_ptr<SceneObject> persistentRoot;

    std::vector<Ref<SceneObject>> awaitingWake;
    std::vector<Ref<SceneObject>> awaitingDestruction;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Component>> fixedUpdates;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Component>> lateUpdates;
};

}  // namespace engine
