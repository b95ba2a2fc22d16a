/*
 * Builds and reshapes the object tree and works out which objects in it are active. Additions to
 * awake objects and destructions go into queues that World drains at set points. A change of
 * activity goes through RefreshActivity, which updates the flags of the subtree before it calls
 * the components found there.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = CreateChild(std::move(childName));
    child.SetLocalPosition(localPosition);
    child.SetLocalRotation(localRotation);
    if (awake) world.awaitingWake.push_back(child);
    return child;
}

SceneObject* SceneObject::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children) {
        if (SceneObject* match = child->Find(wanted)) return match;
    }
    return nullptr;
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsAtOrBelow(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (!newParent) newParent = &world.SceneRoot();
    if (newParent == parent) return;
    // Refusing the object's own descendants prevents a cycle, and roots, having no parent, cannot
    // move at all.
    if (!parent || newParent->IsAtOrBelow(*this)) {
        return log::Error("'{}' cannot become a child of '{}'.", name, newParent->name);
    }

    // World values are read before the move, since AttachTo keeps the local ones and the object
    // would jump. Detach searches the old parent's list, so `parent` must change after it.
    const Pose pose = WorldPose();
    const Vec3 scale = Scale();
    newParent->children.push_back(Detach());
    parent = newParent;
    AttachTo(parent);
    SetWorldPose(pose);
    SetScale(scale);
    if (activeInHierarchy != (awake && activeSelf && parent->activeInHierarchy)) RefreshActivity();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    if (awake) RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&world.PersistentRoot());
}

void SceneObject::Destroy() {
    if (doomed || !parent) return;
    doomed = true;
    world.awaitingDestruction.push_back(this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    // The object is awake already; its entry makes WakeNewObjects refresh the tree, which picks up
    // the new component.
    if (awake) world.awaitingWake.push_back(this);
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(world, std::move(childName)));
    child.parent = this;
    child.AttachTo(this);
    return child;
}

// The caller becomes the owner, so dropping the result deletes the object. `parent` still points
// to the old parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto entry = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*entry);
    parent->children.erase(entry);
    return self;
}

void SceneObject::Wake() {
    MarkAwake();
    RefreshActivity();
}

void SceneObject::MarkAwake() {
    awake = true;
    for (const auto& child : children) child->MarkAwake();
}

void SceneObject::RefreshActivity() {
    // Each moment tests its own conditions again, because the ones before it may have changed anything.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->DisableIfDue();
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->EnableIfDue();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool wasActive = activeInHierarchy;
    activeInHierarchy = awake && activeSelf && (!parent || parent->activeInHierarchy);
    // An object that was and stays inactive has no active descendants, so the walk stops. One that
    // stays active is walked again, which is how newly woken children and components are found.
    if (!wasActive && !activeInHierarchy) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::TearDown() {
    doomed = true;
    // This turns the whole subtree inactive, since each child's flag depends on its parent's.
    awake = false;
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        // The flag is cleared before the call, so a nested teardown does not call OnDestroy again.
        if (std::exchange(component->created, false)) component->OnDestroy();
    }
}

}  // namespace engine
