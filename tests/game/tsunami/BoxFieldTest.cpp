/*
 * Follows a spawn point of the tsunami field from box to gizmit to cooldown and back to a box. The
 * fixture describes one group with a single point. Tests break the box, let the gizmit expire or
 * report it as picked up, and measure the time until the next box. Draws queued in random.next
 * make health and cooldowns predictable. Boxes and gizmits come from a pool, so several tests
 * check that reused objects start afresh.
 */
#include "engine/scene/Pool.h"
#include "engine/ui/Image.h"
#include "game/player/SwingPickaxe.h"
#include "game/tsunami/BoxSpawnerForTsunami.h"
#include "game/tsunami/TsunamiBox.h"
#include "support/TownTest.h"

namespace {

using namespace engine;
using namespace game;
using test::Near;

constexpr Vec3 kSite{10, 0, 0};

/// A field with one Common point, which wakes with the first step.
class BoxFieldTest : public test::TownTest {
protected:
    // The group is completed before the first step, since the field reads it on waking.
    BoxFieldTest() {
        // Runs when a box is built, not here, so a test can still set yPos before its first step.
        group.boxPrefabs = {{"Box", [this](SceneObject& object) {
                                 object.tag = tags::kGiftBox;
                                 object.Add<BoxCollider>();
                                 auto& box = object.Add<TsunamiBox>();
                                 box.yPos = yPos;
                                 box.uiRoot = object.AddChild("Bar");
                                 box.healthFill = box.uiRoot->Add<Image>();
                                 box.healthText = object.AddChild("Health").Add<Text>();
                                 box.gizmitSpawnPoint = object.AddChild("Lid", kUp);
                                 box.breakFx = {"Burst", [this](SceneObject&) { ++bursts; }};
                             }}};
        group.gizmitTypes = {Type("Zestling")};
        group.spawnPoints = {NewObject("Site", kSite)};
        field.timerTexts = {label};
    }

    TsunamiBox* Box() { return world.Find<TsunamiBox>(); }

    // Needs a standing box and a group with gizmit types, otherwise one of the pointers is null.
    Gizmit& BreakBox() {
        Box()->Break();
        return *world.Find<Gizmit>();
    }

    // Gives up after 2000 frames, so a box that never comes fails the test instead of hanging it.
    float SecondsUntilNextBox() {
        int frames = 0;
        for (; !Box() && frames < 2000; ++frames) Step();
        return static_cast<float>(frames) * kFrame;
    }

    BoxSpawnerForTsunami& field = NewObject("Field").Add<BoxSpawnerForTsunami>();
    // Refers to an element of rarityConfigs, so it must not be used after another config is added,
    // which may move the elements. The field has to be declared first.
    BoxSpawnerForTsunami::BoxRarityConfig& group = field.rarityConfigs.emplace_back();
    Text& label = NewLabel();
    float yPos = 0;
    int bursts = 0;
};

TEST_F(BoxFieldTest, APointGoesFromBoxToGizmitToCooldownAndBack) {
    yPos = 2;
    Step(2);
    TsunamiBox& box = *Box();
    EXPECT_TRUE(Near(box.Object().Position(), kSite + kUp * 2.0f));
    EXPECT_TRUE(Near(box.uiRoot->Forward(), -kRight));

    sounds.keys.clear();
    box.ApplyDamage(10);
    // Negative damage must not heal: health stays at 40 of 50, a fill of 0.8.
    box.ApplyDamage(-5);
    EXPECT_EQ(box.healthText->GetText(), "40/50");
    EXPECT_FLOAT_EQ(box.healthFill->fillAmount, 0.8f);
    // The hit makes the box change size briefly, and it is back to normal 0.4 seconds later.
    Step(2);
    EXPECT_FALSE(Near(box.Object().LocalScale(), kOne));
    RunFor(0.4f);
    EXPECT_TRUE(Near(box.Object().LocalScale(), kOne));

    box.ApplyDamage(40);
    // The box is already broken, so this call must not add a second Pop or a second gizmit.
    box.ApplyDamage(10);
    EXPECT_EQ(bursts, 3);
    EXPECT_EQ(sounds.keys, (std::vector<std::string>{"Box", "Box", "Box", "Pop"}));
    EXPECT_EQ(Box(), nullptr);
    Step(5);
    EXPECT_FALSE(Near(manager.mainCamera->Object().LocalPosition(), kZero)) << "the shake outlasts the box";

    ASSERT_EQ(world.FindAll<Gizmit>().size(), 1u);
    const SceneObject& gizmit = world.Find<Gizmit>()->Object();
    // Two units from yPos and one from the Lid child put the gizmit three above the site.
    EXPECT_TRUE(Near(gizmit.Position(), kSite + kUp * 3.0f));
    EXPECT_TRUE(Near(gizmit.Forward(), -kRight, 0.1f));
    RunFor(9);
    // The label still reads the full ten seconds after nine of them and is cleared when the gizmit
    // expires.
    EXPECT_EQ(label.GetText(), "10s");
    RunFor(1);
    EXPECT_FALSE(gizmit.IsActive());
    EXPECT_EQ(label.GetText(), "");

    EXPECT_GT(SecondsUntilNextBox(), 4.5f);
    // The same object comes back from the pool, so its health must be full and it must be
    // breakable again.
    ASSERT_EQ(Box(), &box);
    EXPECT_EQ(box.healthText->GetText(), "50/50");
    box.ApplyDamage(50);
    EXPECT_EQ(sounds.Count("Pop"), 2);
}

TEST_F(BoxFieldTest, HealthIsRolledInTens) {
    const struct {
        Rarity rarity;
        // Health is rounded to tens, a half going to the even ten: 25 gives 20 and 35 gives 40. A
        // scale of 2 is raised to 10, and 0 stands for 50. For 100, the draws 0 and 1 give 50 and
        // 100.
        float scale, draw, health;
    } cases[] = {{Rarity::Rare, 20, 0, 10},    {Rarity::Rare, 25, 1, 20}, {Rarity::Epic, 35, 1, 40},
                 {Rarity::Rare, 2, 1, 10},     {Rarity::Rare, 0, 1, 50},  {Rarity::Common, 100, 0, 50},
                 {Rarity::Common, 100, 1, 100}};
    group.gizmitTypes.clear();  // So that a broken box is replaced in the next frame.
    Step();
    for (const auto& [rarity, scale, draw, health] : cases) {
        group.rarity = rarity;
        group.maxHealth = scale;
        Box()->Break();
        // Queued after the break, so that the replacement box takes these draws.
        random.next = {draw, draw};
        Step();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->currentHealth, health) << scale;
    }
}

TEST_F(BoxFieldTest, TheCooldownFollowsTheLastGizmitsRarity) {
    const auto cooldown = [&](Rarity rarity, float draw) {
        // The group stays Common, so a changed cooldown must come from the gizmit.
        group.gizmitTypes[0].rarity = rarity;
        BreakBox();
        random.next = {draw};
        field.OnGizmitPickedUp(0);
        EXPECT_EQ(world.Find<Gizmit>(), nullptr);
        return SecondsUntilNextBox();
    };
    Step();
    EXPECT_NEAR(cooldown(Rarity::Common, 0), 5, 0.1f);
    EXPECT_NEAR(cooldown(Rarity::Rare, 1), 14, 0.1f);
    // The first Rare entry wins over the second, and draw 1 picks its upper bound of 3. The
    // all-zero Common entry gives 8 seconds instead of no wait.
    field.rarityTimings = {{Rarity::Rare, 0, 0, 2, 3}, {Rarity::Rare}, {Rarity::Common, 0, 0, 0, 0}};
    EXPECT_NEAR(cooldown(Rarity::Rare, 1), 3, 0.1f);
    EXPECT_NEAR(cooldown(Rarity::Common, 0), 8, 0.1f);
}

TEST_F(BoxFieldTest, AnEpicPointIgnoresTheTimings) {
    group.rarity = group.gizmitTypes[0].rarity = Rarity::Epic;
    // If this entry counted, the next box would come after 1 second rather than 15.
    field.rarityTimings = {{Rarity::Epic, 0, 0, 1, 1}};
    Step();
    Gizmit& gizmit = BreakBox();
    random.next = {0};
    field.OnGizmitExpired(0, &gizmit);
    EXPECT_NEAR(SecondsUntilNextBox(), 15, 0.1f);
}

TEST_F(BoxFieldTest, ATakenGizmitKeepsItsPointBusyUntilItIsDestroyed) {
    Step();
    Gizmit& gizmit = BreakBox();
    gizmit.SetOwner(nullptr, Owner::Player);
    // Twenty seconds is twice the usual lifetime, so an owned gizmit does not expire.
    RunFor(20);
    EXPECT_TRUE(gizmit.Object().IsActive());
    // Going back to the pool does not free the point. Destroying the gizmit does, and the next box
    // then comes without a cooldown.
    world.Use<Pool>().Return(gizmit.Object());
    RunFor(20);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(label.GetText(), "10s");

    gizmit.Object().Destroy();
    EXPECT_LT(SecondsUntilNextBox(), 0.1f);
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(BoxFieldTest, APointNeverTakesBackAGizmitThatThePoolHasGivenToAnother) {
    Step();
    Gizmit& gizmit = BreakBox();
    world.Use<Pool>().Return(gizmit.Object());
    // Equal addresses prove that the pool handed the same object out again, which the rest of the
    // test depends on.
    ASSERT_EQ(&NewGizmit(group.gizmitTypes[0]), &gizmit);
    // Longer than the ten-second lifetime. Neither the timer nor the two late reports may switch
    // off a gizmit that now belongs elsewhere.
    RunFor(11);
    field.OnGizmitPickedUp(0);
    field.OnGizmitExpired(0, &gizmit);
    EXPECT_TRUE(gizmit.Object().IsActive());
    EXPECT_LT(SecondsUntilNextBox(), 8.1f);
}

TEST_F(BoxFieldTest, ASwingDamagesOnlyATaggedBox) {
    Step();
    auto& hitbox = NewObject("Hitbox", kSite).Add<SphereCollider>().SetTrigger();
    hitbox.SetEnabled(false);
    auto& pickaxe = hitbox.Object().Add<SwingPickaxe>();
    // Has the tag and a collider but no TsunamiBox, so the swing must pass over it without
    // failing.
    SceneObject& impostor = NewObject("Impostor", kSite);
    impostor.tag = tags::kGiftBox;
    impostor.Add<BoxCollider>();
    Step();

    // The first swing takes 50 down to 40. The second finds no tag and must leave it there.
    for (const char* tag : {tags::kGiftBox, ""}) {
        Box()->Object().tag = tag;
        pickaxe.EnableCollider();
        RunFor(0.5f);
        EXPECT_EQ(Box()->currentHealth, 40);
    }
}

TEST_F(BoxFieldTest, BadPointsGroupsAndIndicesAreSkipped) {
    group.spawnPoints.emplace_back();
    // From here on group may be dangling, so the empty point is added to it beforehand.
    field.rarityConfigs.emplace_back().spawnPoints = {NewObject("WithoutTemplates")};
    Step(5);
    EXPECT_EQ(log.problems.size(), 1u);
    // The groups list three points in all, so these indices lie just outside 0 to 2.
    for (const int index : {-1, 3}) {
        field.OnBoxBroken(index, *Box());
        field.OnGizmitPickedUp(index);
        field.OnGizmitExpired(index, nullptr);
    }
    // Without a field to report to, damage equal to full health must neither remove the box nor
    // play the Pop.
    Box()->Init(nullptr, 0, 0);
    Box()->ApplyDamage(50);
    EXPECT_EQ(world.FindAll<TsunamiBox>().size(), 1u);
    EXPECT_FALSE(sounds.Has("Pop"));
}

}  // namespace
