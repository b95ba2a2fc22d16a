#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A named transform in a world's hierarchy. It owns its children and its components.
///
/// New objects and components sleep until they are wholly built: a scene's until it is loaded, a
/// template's until the spawn returns, and any added to a living object until the next frame begins.
class SceneObject final : public Tracked, public Transform {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    World& GetWorld() const { return world; }

    /// None only for the world's roots.
    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const;  ///< None for an index out of range.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = kZero,
                          Quat localRotation = kNoRotation);

    /// The first object of that name at or below this one, active or not.
    SceneObject* Find(std::string_view wanted);
    bool IsAtOrBelow(const SceneObject& ancestor) const;

    /// Moves under `newParent`, or to the top of the scene for none, keeping world pose and size.
    void SetParent(SceneObject* newParent);

    /// The object's own switch, whatever the state of its ancestors.
    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Lets this object and all below it survive scene loads.
    void KeepAcrossScenes();

    /// Removes this object and all below it at the end of the frame. What has not been created,
    /// enabled or started by now never will be.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).kind = &Component::kKindOf<std::remove_cv_t<T>>;
        return static_cast<T&>(Attach(std::move(component)));
    }

    /// The first component of this object that is a T; T may be any interface.
    template <class T>
    T* Get() const {
        using Kind = std::remove_cv_t<T>;
        for (const auto& component : components) {
            if constexpr (std::is_final_v<Kind>) {
                // A final class has no subclasses, so only what was made as one is one.
                if (component->kind == &Component::kKindOf<Kind>) return static_cast<T*>(component.get());
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : children) {
            if (!child->IsFoundBy(search)) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    /// All on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Collect(search, matches);
        return matches;
    }

    /// The same, in place of what `matches` held, so that a caller who asks every frame reuses its room.
    template <class T>
    void GetAllInChildren(std::vector<T*>& matches, Search search = Search::ActiveOnly) const {
        matches.clear();
        Collect(search, matches);
    }

    /// Sends a message: calls `visit` with each component of this object that is a T.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
        }
    }

private:
    friend class World;

    SceneObject(World& world, std::string name) : name(std::move(name)), world(world) {}

    bool IsFoundBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(Search search, std::vector<T*>& matches) const {
        ForEach<T>([&](T& match) { matches.push_back(&match); });
        for (const auto& child : children) {
            if (child->IsFoundBy(search)) child->Collect(search, matches);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& CreateChild(std::string childName);
    std::unique_ptr<SceneObject> Detach();
    void Wake();
    void MarkAwake();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void TearDown();

    World& world;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool awake = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;
};

/// Shows or hides an optional object, or the object of an optional component.
template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if (!target) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
        target->SetActive(active);
    } else {
        target->Object().SetActive(active);
    }
}

}  // namespace engine
