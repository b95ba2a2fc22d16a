#pragma once

#include <string_view>

#include "content/templates/PeopleGraphs.h"

namespace engine {
class Animator;
}

/// People on the shared skeleton. Each figure becomes a child of `owner`, standing on its origin and facing
/// its +z, and its animator goes on `owner` itself.
namespace content {

inline constexpr int kCharacterCount = 6;
inline constexpr int kRivalLookCount = 3;
inline constexpr int kSpecialWeaponCount = 5;

/// All the characters on one rig, with the PlayerObjectsToenable that picks among them. It shows the first.
/// A scene holds at most one.
Animator& AddSwitchableCharacter(SceneObject& owner, PeopleGraphs::Graph graph);

/// One character alone with the preview's animations, for a stand or a podium. Ids count from 1.
Animator& AddCharacterFigure(SceneObject& owner, int characterId);

/// Looks count from 0 and repeat after `kRivalLookCount`.
Animator& AddRivalFigure(SceneObject& owner, int look);

/// The bone in the right fist of the figure below `owner`.
SceneObject& HandSocket(SceneObject& owner);

/// A model of "items/", such as "bat", "slap_hand" or "weapon_1", in the figure's hand. It starts hidden.
SceneObject& AddHandItem(SceneObject& owner, std::string_view item);

/// An object in the figure's hand with a hidden child for each special weapon, in the order of their ids.
SceneObject& AddSpecialWeapons(SceneObject& owner);

}  // namespace content
