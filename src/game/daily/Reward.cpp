/*
 * Turns the data file's list into Reward values in file order, since a day's number is its
 * position plus one.
 */
#include "game/daily/Reward.h"

#include "engine/storage/JsonReader.h"

namespace game {

std::vector<Reward> ReadRewards(const engine::JsonReader& document) {
    std::vector<Reward> rewards;
    for (const engine::JsonReader& day : document["rewards"].Items()) {
        // The cap is 1,073,741,823, whose double, 2,147,483,646, still fits an int32.
        rewards.push_back({day["unit"].As<std::string>(), day["reward"].Within(0, INT32_MAX / 2),
                           engine::Sprite{day["sprite"].As<std::string>()}});
    }
    if (rewards.empty()) document["rewards"].Fail("must hold at least one day");
    return rewards;
}

}  // namespace game
