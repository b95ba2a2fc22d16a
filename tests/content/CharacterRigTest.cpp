/*
 * Builds character rigs in a test world and checks which meshes they show and how they animate.
 * The fixture gives each test a fresh owner object; the test adds a rig to it, lets the world step
 * or run, and reads back mesh names, the height of the head or the state of an animation layer.
 * The result of a trigger is read after game time has passed.
 */
#include "content/templates/CharacterRig.h"

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/PlayerObjectsToenable.h"
#include "game/player/PoseLayers.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using namespace content;
using Names = std::vector<std::string>;

class CharacterRig : public WorldTest {
protected:
    Names VisibleMeshes() const {
        Names names;
        for (const auto* mesh : owner.GetAllInChildren<MeshRenderer>()) names.push_back(mesh->Object().name);
        // Sorting lets the expected lists be written in alphabetical order, whatever order the
        // children come in.
        std::ranges::sort(names);
        return names;
    }

    float HeadHeight() const { return owner.Find("Head")->Position().y; }

    SceneObject& owner = NewObject();
};

TEST_F(CharacterRig, TheSharedRigShowsOneCharacterWithItsAccessories) {
    AddSwitchableCharacter(owner, PeopleGraphs::Of(owner).player);
    AddSpecialWeapons(owner);
    Step();
    EXPECT_EQ(VisibleMeshes(), (Names{"Character1", "Character1_Backpack", "Character1_Hat"}));
    // The index counts from zero, so 5 shows Character6. A figure is asked for by the number in
    // its name, as the 3 in the next test shows.
    owner.Get<game::PlayerObjectsToenable>()->ActiveObjects(5);
    EXPECT_EQ(VisibleMeshes(), (Names{"Character6", "Character6_Helmet", "Character6_Jetpack"}));
}

TEST_F(CharacterRig, AFigureHoldsOneCharacterThatMustExist) {
    AddCharacterFigure(owner, 3);
    EXPECT_EQ(VisibleMeshes(), (Names{"Character3", "Character3_Cookware", "Character3_Hat"}));
    EXPECT_THROW(AddCharacterFigure(NewObject(), kCharacterCount + 1), AssetError);
}

TEST_F(CharacterRig, ARivalIsBackOnItsFeetWhenItsDownTimeEnds) {
    Animator& animator = AddRivalFigure(owner, 0);
    Step();
    const float standing = HeadHeight();
    animator.SetTrigger("Blow");
    RunFor(0.9f);
    // At 0.9 seconds the head must be below half its standing height; at 1.52 seconds in all it
    // must be back within 0.1 of it.
    EXPECT_LT(HeadHeight(), standing / 2);
    RunFor(0.62f);
    EXPECT_NEAR(HeadHeight(), standing, 0.1f);
}

TEST_F(CharacterRig, TheRodGoesThroughACatchAndSaysWhenTheLineIsOut) {
    Animator& animator = AddSwitchableCharacter(owner, PeopleGraphs::Of(owner).player);
    Names events;
    animator.onClipEvent.Add(animator, [&](std::string_view name) { events.emplace_back(name); });
    animator.SetLayerWeight(game::pose::kRod, 1);

    // Each pair is a trigger and the state the rod layer must be in one second later. The order
    // matters, as each step starts from the state the one before it left.
    const std::pair<const char*, const char*> steps[] = {{"FishingCast", "FishingWait"},
                                                         {"FishingPull", "FishingPull"},
                                                         {"FishingComplete", "FishingIdle"},
                                                         {"FishingPull", "FishingPull"},
                                                         {"Backtofisingidle", "FishingIdle"}};
    for (const auto& [trigger, state] : steps) {
        animator.SetTrigger(trigger);
        RunFor(1);
        EXPECT_EQ(animator.StateName(game::pose::kRod), state) << trigger;
    }
    EXPECT_EQ(events, Names{PeopleGraphs::kLineCastEvent});
}

}  // namespace
}  // namespace test
