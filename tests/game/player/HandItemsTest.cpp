/*
 * Tests the items a player can hold: which model, button, glow and pose show together, whom a
 * swing hits and when, and what a knock-down does to them. The fixture builds bare objects for
 * models and controls, and Visible turns their state into one string, so a test can compare the
 * whole look at once. Swings are checked against time, since neither the hit nor the opening of
 * the hitbox comes at the moment of the trigger.
 */
#include <climits>
#include <functional>

#include "PlayerTest.h"
#include "game/enemies/EnemyHitReaction.h"
#include "game/player/PoseLayers.h"
#include "game/player/SwingPickaxe.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class HandItems : public PlayerTest {
protected:
    HandItems() {
        player.BaseBallObj = AddPart(body, "bat");
        player.slapHandObj = AddPart(body, "slap");
        player.specialWeaponsParent = body.AddChild("Weapons");
        for (const char* name : {"weapon1", "weapon2"}) AddPart(*player.specialWeaponsParent, name);

        SceneObject& hud = NewObject("Hud");
        manager.baseBallBatButton = AddPart(hud, "batButton");
        manager.baseballglow = AddPart(hud, "batGlow");
        manager.slapHandButton = AddPart(hud, "slapButton");
        manager.slaphandglow = AddPart(hud, "slapGlow");
        manager.fishing_cast_Button = AddPart(hud, "rodButton").Add<Button>();
        manager.fishingButtonGlow = AddPart(hud, "rodGlow");
        manager.specialweaponbutton = AddPart(hud, "weaponButton");
        manager.specialweaponglow = AddPart(hud, "weaponGlow");

        hitbox = player.BaseBallObj->Add<SphereCollider>(1.0f).SetTrigger();
        hitbox->SetEnabled(false);
        player.BaseBallObj->Add<SwingPickaxe>();
        Record().specialWeaponKey = 2;
        Step();
    }

    // Parts start switched off, and the order of these calls is the order of the names in Visible.
    SceneObject& AddPart(SceneObject& parent, const char* name) {
        parts.push_back(&parent.AddChild(name));
        parts.back()->SetActive(false);
        return *parts.back();
    }

    /// The models, controls and animator layers that are on.
    std::string Visible() const {
        std::string names;
        for (const SceneObject* part : parts) names += part->IsActive() ? part->name + " " : "";
        // The pose shows as a layer index at the end, as the 3 in "bat batButton batGlow 3". Names
        // end in a space, so a string without a pose does too.
        for (const int layer : {pose::kBat, pose::kSlap, pose::kRod}) {
            if (animator.LayerWeight(layer) > 0) names += std::to_string(layer);
        }
        return names;
    }

    EnemyHitReaction& AddEnemy(float z) {
        SceneObject& enemy = NewObject("Enemy", {0, 0, z});
        enemy.layer = layers::kEnemy;
        enemy.Add<SphereCollider>(0.2f);
        auto& enemyReaction = enemy.Add<EnemyHitReaction>();
        // Without knockback a downed enemy stays where it was put, and the distances hold for the
        // next swing.
        enemyReaction.knockbackDistance = 0;
        return enemyReaction;
    }

    std::vector<SceneObject*> parts;
    Ref<Collider> hitbox;
};

TEST_F(HandItems, OneIsHeldAtATimeWithItsButtonGlowAndPose) {
    const std::pair<void (PlayerActionMaster::*)(), const char*> steps[] = {
        {&PlayerActionMaster::ToggleBaseBall, "bat batButton batGlow 3"},
        {&PlayerActionMaster::ToggleSpecialWeapon, "weapon2 weaponButton weaponGlow 3"},
        {&PlayerActionMaster::ToggleSlapHand, "slap slapButton slapGlow 4"},
        {&PlayerActionMaster::ToggleSlapHand, ""},
        {&PlayerActionMaster::ToggleFishingRod, "rodButton rodGlow 8"},
        {&PlayerActionMaster::DisableAllWeapons, ""},
    };
    // No frame passes between the actions, so each must change the look by itself. Choosing
    // another item swaps, choosing the same one again puts it away. The five toggles click;
    // DisableAllWeapons is silent.
    for (const auto& [action, visible] : steps) {
        std::invoke(action, player);
        EXPECT_EQ(Visible(), visible);
    }
    EXPECT_EQ(sounds.Count("ButtonClick"), 5);
}

TEST_F(HandItems, AKeyThatNamesNoWeaponShowsTheFirst) {
    // With two weapons, 0 and 3 lie just outside the range, and INT_MIN would overflow if 1 were
    // subtracted before a range check.
    for (const int key : {0, 3, INT_MIN, INT_MAX}) {
        Record().specialWeaponKey = key;
        player.ToggleSpecialWeapon();
        EXPECT_EQ(Visible(), "weapon1 weaponButton weaponGlow 3") << key;
        // Needed between rounds, as a second toggle would put the weapon away instead of showing
        // it.
        player.DisableAllWeapons();
    }
}

TEST_F(HandItems, ASwingDownsTheNearestStandingEnemyInRangeAfterADelay) {
    const auto& beyond = AddEnemy(3.5f);
    const auto& farther = AddEnemy(2.5f);
    // The nearest enemy stands behind the player, so distance decides and not facing.
    const auto& nearer = AddEnemy(-1.5f);
    player.ToggleBaseBall();
    // The bat is in hand, so a slap must not start.
    player.TriggerSlapHandAnim();
    EXPECT_FALSE(animator.GetBool("Slap"));

    player.TriggerBaseBallAnim();
    EXPECT_TRUE(animator.GetBool("Hit"));
    RunFor(0.2f);
    EXPECT_FALSE(nearer.IsDown());
    RunFor(0.1f);
    EXPECT_TRUE(nearer.IsDown());
    EXPECT_FALSE(farther.IsDown());

    player.ToggleSpecialWeapon();
    player.TriggerSpecialWeaponAnim();
    // The nearer enemy is already down, so this swing passes on to the one at 2.5. The repeated
    // trigger adds no hit: each sound is still heard once.
    player.TriggerSpecialWeaponAnim();
    RunFor(0.3f);
    EXPECT_TRUE(farther.IsDown());
    EXPECT_FALSE(beyond.IsDown());
    EXPECT_EQ(sounds.Count("base_ball_hit"), 1);
    EXPECT_EQ(sounds.Count("slap_hit"), 1);
}

TEST_F(HandItems, TheHitboxOpensBrieflyAndNeverStaysOpen) {
    player.ToggleBaseBall();
    player.TriggerBaseBallAnim();
    // Sampled every 0.1 s, the hitbox is shut at 0.2, open at 0.3 and 0.4, and shut again at 0.5.
    for (const bool open : {false, false, true, true, false}) {
        RunFor(0.1f);
        EXPECT_EQ(hitbox->IsEnabled(), open);
    }

    player.TriggerBaseBallAnim();
    RunFor(0.3f);
    ASSERT_TRUE(hitbox->IsEnabled());
    // Put away and taken out again in mid-swing without a frame between, the bat must come back
    // with its hitbox shut.
    player.ToggleBaseBall();
    player.ToggleBaseBall();
    EXPECT_FALSE(hitbox->IsEnabled());
}

TEST_F(HandItems, AKnockDownPutsTheItemAwayAndBringsItBack) {
    player.ToggleSlapHand();
    reaction.OnHitByEnemy(kForward);
    // Only the model and the pose go; the button and glow stay lit until the item returns.
    EXPECT_EQ(Visible(), "slapButton slapGlow ");
    RunFor(2);
    EXPECT_EQ(Visible(), "slap slapButton slapGlow 4");
}

}  // namespace
}  // namespace test
