/*
 * Puts people on stage: a rig with all characters to switch among, a single character, or a rival,
 * each with an animator on the owner. Meshes are told apart purely by name prefix. The hand
 * functions search below the owner for the socket bone, so a figure must have been added to it
 * first.
 */
#include "content/templates/CharacterRig.h"

#include <fmt/core.h>

#include "content/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/level/PlayerObjectsToenable.h"

namespace content {
namespace {

constexpr std::string_view kCharacters = "characters";
constexpr std::string_view kCharacterPrefix = "Character";
constexpr float kUnseenRivalRadius = 4;  ///< Metres: a rival with its weapon raised and its shadow.

/// The name of a character's mesh, with which the names of its accessories begin.
std::string NameOf(int characterId) {
    // Prefix matching relies on ids of one digit. With ten or more characters, "Character1" would
    // also match the parts of "Character10".
    return fmt::format("{}{}", kCharacterPrefix, characterId);
}

SceneObject& AddHiddenItem(SceneObject& parent, std::string_view item) {
    SceneObject& model = AddModel(parent, fmt::format("items/{}", item));
    model.SetActive(false);
    return model;
}

}  // namespace

Animator& AddSwitchableCharacter(SceneObject& owner, PeopleGraphs::Graph graph) {
    SceneObject& figure = AddModel(owner, kCharacters);
    auto& animator = owner.Add<Animator>(std::move(graph));
    auto& skins = owner.Add<game::PlayerObjectsToenable>();

    const auto meshes = figure.GetAllInChildren<MeshRenderer>();
    // Ids count from 1 but the two lists from 0, so character 3 has its body and its accessories
    // at index 2. Both lists grow once per round and must stay in step.
    for (int id = 1; id <= kCharacterCount; ++id) {
        const std::string name = NameOf(id);
        skins.skinnedMeshRenderers.emplace_back(Marker(figure, name).Get<SkinnedMeshRenderer>());
        auto& accessories = skins.objectstoActive.emplace_back().objects;
        for (const MeshRenderer* mesh : meshes) {
            SceneObject& part = mesh->Object();
            if (!part.name.starts_with(name)) continue;
            part.SetActive(id == 1);
            // The mesh that bears the bare name is the body, already listed above. Other meshes
            // with that prefix are its accessories.
            if (part.name != name) accessories.emplace_back(part);
        }
    }
    return animator;
}

Animator& AddCharacterFigure(SceneObject& owner, int characterId) {
    const std::string name = NameOf(characterId);
    // Keeps each node without the character prefix, such as the shared bones, and the nodes of the
    // wanted character. For id 2, "Character3" is left out while "HandSocket" stays.
    SceneObject& figure = AddModel(owner, kCharacters, [&](const Model::Node& node) {
        return !node.name.starts_with(kCharacterPrefix) || node.name.starts_with(name);
    });
    Marker(figure, name);  // Refuses an id that has no character.

    auto& animator = owner.Add<Animator>(PeopleGraphs::Of(owner).preview);
    // Spreads the figures over the animation cycle so that a row of them does not move in unison:
    // id 1 starts at 0, id 4 at 3 / 6 = 0.5.
    animator.startPhase = static_cast<float>(characterId - 1) / kCharacterCount;
    return animator;
}

Animator& AddRivalFigure(SceneObject& owner, int look) {
    // Files are numbered from 1: look 0 gives rival_1, look 2 rival_3 and look 3 rival_1 again. A
    // look must not be negative, since the remainder would be too and -1 would ask for rival_0.
    AddModel(owner, fmt::format("rivals/rival_{}", look % kRivalLookCount + 1));
    auto& animator = owner.Add<Animator>(PeopleGraphs::Of(owner).rival);
    animator.unseenRadius = kUnseenRivalRadius;
    return animator;
}

SceneObject& HandSocket(SceneObject& owner) {
    return Marker(owner, "HandSocket");
}

SceneObject& AddHandItem(SceneObject& owner, std::string_view item) {
    return AddHiddenItem(HandSocket(owner), item);
}

SceneObject& AddSpecialWeapons(SceneObject& owner) {
    SceneObject& weapons = HandSocket(owner).AddChild("SpecialWeapons");
    // Added in ascending order, so the weapon with id n is child n - 1.
    for (int id = 1; id <= kSpecialWeaponCount; ++id) AddHiddenItem(weapons, fmt::format("weapon_{}", id));
    return weapons;
}

}  // namespace content
