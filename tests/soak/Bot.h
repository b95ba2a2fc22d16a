#pragma once

#include <set>

#include "play/PlayTest.h"
#include "soak/Referee.h"

namespace game {
class BaseSlot;
class Gizmit;
class PlayerActionMaster;
}  // namespace game

namespace test {

/// Plays the whole game through its input: errands in shuffled order, with senseless fiddling between
/// them. An errand may come to nothing, as when a rival knocks the player down, but from wherever that
/// leaves the game there must be a way back to playing.
class Bot : public PlayTest {
protected:
    /// What a thorough game includes. They are told from the game's state, not from what was pressed.
    static inline const std::set<std::string> kAllDeeds{
        "pick up", "place", "steal", "break a box", "catch", "sell", "unlock", "watch a video", "relaunch"};

    /// Boots, and begins the bot's own random draws anew.
    void Begin(std::uint64_t botSeed);
    void RunNextErrand();
    /// Closes whatever is open, by the buttons meant for that. Fails the test at a dead end.
    void Settle();

    // Getting about: Bot.cpp.

    bool TryTap(std::string_view name);
    bool IsInLevel() const;
    /// The knock-downs so far, and those of them that a wave's touch began, as the log tells them.
    int KnockDowns() const;
    int WaveHits() const;
    static game::PlayerActionMaster& Hands();

    Referee referee;
    std::set<std::string> deeds;
    std::vector<std::string> diary;  ///< The errands so far, to make sense of a failure.

private:
    struct Errand {
        const char* name;
        const char* level;  ///< None when it can be done anywhere.
        void (Bot::*run)();
    };

    void Launch();
    bool IsAtRest() const;
    void PressWayOut();
    void ExpectFreeToPlay();
    void Enter(const std::string& level);
    void TakeNextStepTo(const std::string& level);
    /// Follows `target` until the player is near it. False when something got in the way for too long.
    bool Approach(engine::Ref<engine::SceneObject> target, float tolerance = 1, float seconds = 15);
    void WatchAnyVideo();

    // Errands: BotErrands.cpp.

    static std::vector<Errand> AllErrands();
    void FetchFromLane();
    void StealFromRival();
    void RaidTheRun();
    void Brawl();
    void SellOne();
    void Fish();
    void Shop();
    void VisitStall();
    void VisitStand();
    void Roam();
    void FiddleAbout();
    void FiddleInMenus();
    void Relaunch();

    void PickUpNearest();
    void CarryHome();
    void TakeUpWeapon();
    void FiddleFor(int actions);

    template <class List>
    auto AnyOf(const List& list) {
        return list[dice.IndexIn(list)];
    }

    engine::Random dice{0};
    std::vector<Errand> errandsLeft;
};

}  // namespace test
