#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
}

namespace game {

/// The rods in the player's hand. Each operation acts on the one that the save record names at that moment.
class FishingRodController final : public engine::Component {
public:
    engine::Ref<engine::Animator> roadanimation;  ///< For scenes; the rig itself does not use it.
    /// In the order of their ids. A rod's first child is its line, whose first child is the line's end.
    std::vector<engine::Ref<engine::SceneObject>> fishingRodObject;
    engine::Ref<engine::Animator> parentAnimator;  ///< Found on this object at start.

    /// Counts from 1. A saved key that names no rod, as in a fresh record, is the first.
    int EquippedId() const;

    void Equip(bool value);
    void Cast();
    /// A hook for the end of an attempt; the angler's own animation shows the reeling.
    void ReelIn() {}
    void ActiveRodString() { ShowLine(true); }
    void DeactiveRodString() { ShowLine(false); }
    /// The line's end. None for a rod without one.
    engine::SceneObject* GetSpawnPoint() const;
    /// Hides every rod and line, whichever is equipped.
    void StowAll();

private:
    void OnStart() override;

    engine::SceneObject* EquippedRod() const;
    void ShowLine(bool shown);
};

}  // namespace game
