#include "content/level/Stands.h"

#include "content/Props.h"
#include "content/templates/CharacterRig.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "game/shop/CatalogueFormat.h"
#include "game/shop/CharacterStand.h"

namespace content {
namespace {

constexpr float kLabelRange = 42;  ///< Metres.

SceneObject& AddWavingFigure(SceneObject& stand, Vec3 position, int characterId) {
    constexpr float kWavePeriod = 4;
    SceneObject& figure = stand.AddChild("Figure");
    figure.SetPosition(position);
    figure.SetLocalScale(1.2f);
    Animator& animator = AddCharacterFigure(figure, characterId);
    const float firstWave = 0.6f * static_cast<float>(characterId);  // So that the wave runs down the row.
    animator.CallEvery("Wave", firstWave, kWavePeriod,
                       [&animator] { animator.SetTrigger(PeopleGraphs::kWaveTrigger); });
    return figure;
}

/// The padlock, and the ring on the ground: it invites the player in only while the stand is locked.
void AddLock(SceneObject& stand, SceneObject& ring) {
    SceneObject& lock = stand.AddChild("Lock");
    ring.SetParent(&lock);
    AddIcon(AddBillboard(lock, "Padlock", {0, 0.9f, 1.9f}, Vec2{1}, kLabelRange), "icons/lock",
            {{}, Vec2{1}});
}

void AddStand(Level& level, const SceneObject& site, const game::CharacterInfo::CharacterData& character) {
    SceneObject& model = AddScenery(level.root, "character_stand", site.WorldPose());
    AddSignText(Marker(model, "Sign"), character.name, {3.4f, 1});

    // This object turns to the player; the pedestal stays as it is.
    SceneObject& object = model.AddChild(fmt::format("CharacterStand_{}", character.characterId));
    object.Add<SphereCollider>(2.3f, kUp * 0.5f).SetTrigger();
    auto& stand = object.Add<game::CharacterStand>();
    stand.characterId = character.characterId;
    stand.standVisualRoot =
        AddWavingFigure(object, Marker(model, "Figure").Position(), character.characterId);
    AddLock(object, Marker(model, "Ground_Ring"));  // Second, where the stand looks for it.

    const Vec2 size{5.6f, 0.7f};
    SceneObject& board = AddBillboard(object, "VideosLeft", {0, 3.4f, 1}, size, kLabelRange);
    stand.rewardedstatus = AddLabel(board, "", 0.46f, {{}, size});
}

}  // namespace

void AddStands(Level& level) {
    const Assets& assets = level.root.GetWorld().Service<Assets>();
    const auto catalogue = game::ReadCharacterInfo(JsonReader::Open(assets, game::kCharactersFile));
    for (const auto& character : catalogue.characters) {
        AddStand(level, Marker(level.land, fmt::format("Stand_{:02}", character.characterId - 1)), character);
    }
}

}  // namespace content
