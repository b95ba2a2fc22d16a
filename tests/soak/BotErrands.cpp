/*
 * Plays out the errands that AllErrands lists, each begun by RunNextErrand in a level where the
 * player can move. An errand taps, walks and fights through the game's input and mostly just
 * returns when a step does not work, since a rival, a wave or a change of scene may spoil it.
 * PickUpNearest, CarryHome, TakeUpWeapon and FiddleFor are the steps that several errands share.
 * Deeds such as a theft or a sale are read from the gizmits, the save or the log after the tap.
 * Objects are held by Ref while time passes, because they may be destroyed meanwhile.
 */
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/enemies/EnemyActionMaster.h"
#include "game/fishing/FishingModeController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerActionMaster.h"
#include "game/tsunami/TsunamiBox.h"
#include "soak/Bot.h"
#include "support/Monkey.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

BaseController& Home() {
    return *GameManager::Instance->playerBases->front();
}

/// None when there is no candidate.
template <class T>
SceneObject* Nearest(const std::vector<T*>& candidates, Vec3 point) {
    // An empty list gives end and so a null result. Approach answers false to that at once, so
    // callers may pass it straight on.
    const auto nearest = std::ranges::min_element(
        candidates, {}, [&](const T* each) { return glm::distance(each->Object().Position(), point); });
    return nearest == candidates.end() ? nullptr : &(*nearest)->Object();
}

}  // namespace

std::vector<Bot::Errand> Bot::AllErrands() {
    return {{"fetch from a lane", scenes::kDayLevel, &Bot::FetchFromLane},
            {"steal", scenes::kDayLevel, &Bot::StealFromRival},
            {"raid the run", scenes::kDayLevel, &Bot::RaidTheRun},
            {"brawl", scenes::kDayLevel, &Bot::Brawl},
            {"sell", scenes::kDayLevel, &Bot::SellOne},
            {"fish", scenes::kFishingLevel, &Bot::Fish},
            {"shop", nullptr, &Bot::Shop},
            {"visit a stall", nullptr, &Bot::VisitStall},
            {"visit a stand", nullptr, &Bot::VisitStand},
            {"roam", nullptr, &Bot::Roam},
            {"fiddle", nullptr, &Bot::FiddleAbout},
            {"fiddle in the menus", nullptr, &Bot::FiddleInMenus},
            {"relaunch", nullptr, &Bot::Relaunch}};
}

// Gizmits.

void Bot::FetchFromLane() {
    PickUpNearest();
    CarryHome();
}

void Bot::StealFromRival() {
    // Empties the hands to make room for the loot. This may include some fiddling that ends in
    // another scene, so the scene is checked before the rival bases are used.
    CarryHome();
    if (GetWorld().SceneName() != scenes::kDayLevel) return;
    const Ref<BaseSlot> slot = AnyOf(AnyOf(*GameManager::Instance->enemyBases)->slots);
    if (!Approach(slot->Object())) return;
    // Remembered before the tap, because the slot may no longer name the gizmit once it is stolen.
    // For an empty slot it is null, and no deed is noted.
    const Ref<Gizmit> loot = slot->currentGizmit;
    if (TryTap("Steal") && loot && loot->state == Gizmit::GizmitState::Carried) deeds.insert("steal");
    CarryHome();
}

void Bot::RaidTheRun() {
    const std::vector<TsunamiBox*> boxes = GetWorld().FindAll<TsunamiBox>();
    ASSERT_FALSE(boxes.empty());
    // Mostly one of the first, since the way to the last takes a new player most of a minute.
    const Ref<SceneObject> box =
        dice.Integer(0, 3) == 0 ? &AnyOf(boxes)->Object() : Nearest(boxes, Hands().Object().Position());
    // A broken box turns inactive, which ends the loop and earns the deed. The approach is
    // repeated for each swing, since the player may have been knocked away since the last one.
    for (int swings = 0; swings < 25 && box && box->IsActive(); ++swings) {
        if (!Approach(box, 2.2f, 45)) return;
        TakeUpWeapon();
        Driver().TapKey(Key::F);
        RunFor(0.5f);
        if (box && !box->IsActive()) deeds.insert("break a box");
    }
    PickUpNearest();
    CarryHome();
}

void Bot::Brawl() {
    const Ref<SceneObject> rival = AnyOf(GetWorld().FindAll<EnemyActionMaster>())->Object();
    // The rival moves on between swings, so each begins with a new approach of at most five
    // seconds. Losing the rival ends the brawl.
    for (int swings = 0; swings < 4 && Approach(rival, 2, 5); ++swings) {
        TakeUpWeapon();
        Driver().TapKey(Key::F);
        RunFor(0.4f);
    }
}

/// The fuller the home, the likelier it is one from there, so that there is always room for more.
void Bot::SellOne() {
    if (const Ref<BaseSlot> slot = AnyOf(Home().slots); slot->HoldsGizmit()) {
        TryTap("BackToBase");
        if (slot && Approach(slot->Object())) TryTap("Interact");
    }
    PickUpNearest();
    if (!IsInLevel() || !Approach(Named("StallSellZone"))) return;
    // Read after the walk, so that money earned on the way does not pass for a sale.
    const std::int64_t before = Record().playerMoney;
    if (TryTap("Sell") && Record().playerMoney > before) deeds.insert("sell");
}

void Bot::Fish() {
    CarryHome();
    if (GetWorld().SceneName() != scenes::kFishingLevel) return;
    const Ref<FishingModeController> fishing = The<FishingModeController>();
    if (!Approach(Named("FishingSpot"))) return;
    if (!Hands().hasFishingRod) TryTap("RodToggle");

    const int catches = log.Count("Fishing Reward");
    // The controller belongs to the level, so the Ref also ends the casts when fiddling has led
    // out of it.
    for (int casts = 0; casts < 2 && fishing; ++casts) {
        RunFor(1);
        if (!TryTap("Cast")) break;
        RunFor(2.6f);
        if (dice.Integer(0, 3) == 0) FiddleFor(3);
        // Drawn once for each cast, so one catch is reeled in with quick taps and another with
        // slow ones.
        const int framesBetweenTaps = dice.Integer(2, 16);
        while (TryTap("TapToReel")) Step(framesBetweenTaps);
    }
    if (log.Count("Fishing Reward") > catches) deeds.insert("catch");
}

void Bot::PickUpNearest() {
    if (!IsInLevel() || !Hands().CanCarryMore()) return;
    std::vector<Gizmit*> free = GetWorld().FindAll<Gizmit>();
    // Gizmits with an owner are dropped from the choice, or the nearest could be one that already
    // sits in a slot at home.
    std::erase_if(free, [](const Gizmit* gizmit) { return gizmit->owner != Gizmit::OwnerType::None; });
    if (!Approach(Nearest(free, Hands().Object().Position()), 1.5f)) return;
    // The level may have been left since the walk, and Hands must not be called outside one.
    if (TryTap("PickUp") && IsInLevel() && Hands().IsCarrying()) deeds.insert("pick up");
}

void Bot::CarryHome() {
    // Fiddling with full hands may lose the gizmit or leave the level, so the next line asks for
    // both again.
    if (IsInLevel() && Hands().IsCarrying() && dice.Integer(0, 4) == 0) FiddleFor(8);
    if (!IsInLevel() || !Hands().IsCarrying()) return;
    const Ref<BaseSlot> slot = Home().FindNearestEmptySlot();
    if (dice.Integer(0, 2) == 0) TryTap("BackToBase");
    // Without an empty slot at home the gizmit simply stays in the player's hands.
    if (!slot || !Approach(slot->Object(), 1, 25)) return;
    if (TryTap("Interact") && slot && slot->HoldsGizmit()) deeds.insert("place");
}

void Bot::TakeUpWeapon() {
    const PlayerActionMaster& hands = Hands();
    // The buttons below are toggles, so tapping one with its weapon in hand could put it away
    // again.
    if (hands.hasBaseBallBat || hands.hasslapHand || hands.hasspecialWeapon) return;
    TryTap(AnyOf(std::array{"BatToggle", "SlapToggle", "WeaponToggle"}));
}

// Spending.

void Bot::Shop() {
    if (!TryTap("OpenShop")) return;
    if (TryTap("CoinsTab") && TryTap("FreeCoins")) WatchAnyVideo();
    for (const auto& [tab, kind] :
         {std::pair{"CharactersTab", "character"}, {"WeaponsTab", "weapon"}, {"RodsTab", "rod"}}) {
        if (!TryTap(tab) || !TryTap(fmt::format("Card_{}_{}", kind, dice.Integer(1, 5)))) continue;
        if (dice.Integer(0, 2) == 0 && TryTap("UnlockByVideo")) WatchAnyVideo();
        // Whichever of the two is there gets tapped, so that the card does not stand in the way of
        // the next tab.
        if (!TryTap("EnjoyUnlock")) TryTap("NoThanks");
    }
    // Only characters count, not weapons or rods. The save keeps them, so one unlocked in an
    // earlier errand counts as well.
    if (!Record().unlockedCharacters.empty()) deeds.insert("unlock");
    FiddleFor(10);
}

void Bot::VisitStall() {
    // The word is part of both names: Speed leads to StallSpeedZone and then to BuySpeed.
    const std::string stall = AnyOf(std::array{"Speed", "Capacity", "Gear", "Shop"});
    std::ignore = WalkTo(Named("Stall" + stall + "Zone").Position(), 0.5f, 12);  // Its panel ends the walk.
    TryTap("Buy" + stall);
    FiddleFor(5);
}

void Bot::VisitStand() {
    if (Approach(Named(fmt::format("CharacterStand_{}", dice.Integer(1, 7))), 2.3f)) RunFor(4);
}

// Making trouble.

/// Runs and jumps blindly, which is how walls are tried.
void Bot::Roam() {
    Input& input = GetWorld().Use<Input>();
    for (int legs = 0; legs < 6; ++legs) {
        // The two draws are independent. W and D run diagonally, while W twice runs straight
        // ahead.
        for (int keys = 0; keys < 2; ++keys)
            input.PressKey(AnyOf(std::array{Key::W, Key::A, Key::S, Key::D}));
        if (dice.Integer(0, 2) == 0) input.PressKey(Key::Shift);
        for (int jumps = dice.Integer(1, 8); jumps > 0; --jumps) {
            Driver().TapKey(Key::Space);
            Stutter(GetWorld(), dice, dice.Integer(3, 25));
        }
        // Ends the keys held for this leg, which would otherwise add up with those of the next.
        StopFiddling(GetWorld());
    }
}

void Bot::FiddleAbout() {
    // Mostly where the keys do something: beside a slot, and perhaps with full hands.
    if (dice.Integer(0, 2) == 0) PickUpNearest();
    // Whether the slot is reached does not matter. The fiddling starts wherever six seconds have
    // led.
    if (IsInLevel()) Approach(AnyOf(GetWorld().FindAll<BaseSlot>())->Object(), 1, 6);
    FiddleFor(80);
}

void Bot::FiddleInMenus() {
    if (TryTap("Pause")) TryTap("GoHome");
    FiddleFor(20);
    for (int screens = 0; screens < 3 && !HasFailure(); ++screens) {
        Settle();
        if (IsInLevel()) return;
        FiddleFor(20);
        // The fiddling may have opened something or entered a level, so the bot settles and looks
        // again. It then takes a single step instead of calling Enter, which would pass through
        // the screens without fiddling in them.
        Settle();
        if (!IsInLevel()) TakeNextStepTo(AnyOf(std::array{scenes::kDayLevel, scenes::kFishingLevel}));
    }
}

void Bot::FiddleFor(int actions) {
    // A requested quit ends the fiddling early, and the next Settle relaunches the game.
    for (; actions > 0 && !GetWorld().IsQuitRequested(); --actions) Fiddle(GetWorld(), Driver(), dice);
    StopFiddling(GetWorld());
}

/// Comes back up to two days later, to the balance that was left.
void Bot::Relaunch() {
    const std::int64_t balance = Record().playerMoney;
    clock.Advance(dice.Range(0, 2) * DateTime::kDay);
    Launch();
    // The balance can be read only once the new run has its SaveManager.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SaveManager::Instance); }));
    EXPECT_EQ(Record().playerMoney, balance);
    deeds.insert("relaunch");
}

}  // namespace test
