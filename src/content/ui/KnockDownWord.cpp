/*
 * Watches the player's hit reaction each late update and, when it turns to down, posts one message
 * on the level's notice. `OnLateUpdate` collects the names of what is carried, `BlowFrom` finds
 * the striker by comparing places, and `Saying` joins both into the text.
 */
#include "content/ui/KnockDownWord.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "game/enemies/MonsterChaserAI.h"
#include "game/gizmits/Gizmit.h"
#include "game/level/GameManager.h"
#include "game/level/Tags.h"
#include "game/player/PlayerActionMaster.h"
#include "game/player/PlayerHitReaction.h"

namespace content {
namespace {

constexpr float kSamePlace = 0.01f;  ///< Metres.
constexpr std::size_t kMostNames = 2;

}  // namespace

std::string KnockDownWord::Saying(Blow blow, const std::vector<std::string>& dropped) {
    const char* by = blow == Blow::Wave ? "A wave" : blow == Blow::Monster ? "The monster" : "A rival";
    std::string text = fmt::format("{} knocked you down!", by);
    if (dropped.empty()) return text;
    // Two names are spelled out, as in "You dropped A and B"; three or more become a count, as in
    // "You dropped 3 gizmits".
    if (dropped.size() > kMostNames) return text + fmt::format("\nYou dropped {} gizmits", dropped.size());
    text += "\nYou dropped " + dropped.front();
    if (dropped.size() == 2) text += " and " + dropped.back();
    return text;
}

void KnockDownWord::OnLateUpdate(float /*dt*/) {
    const auto& manager = game::GameManager::Instance;
    const game::PlayerActionMaster* hands = manager ? manager->playerActionMaster.Get() : nullptr;
    const auto* reaction = hands ? hands->Object().Get<game::PlayerHitReaction>() : nullptr;
    const bool down = reaction && reaction->IsDown();
    // Speaks only on the change from standing to down. If any link above is missing, `down` is
    // false, so `manager` and `hands` are known to be set in here.
    if (down && !wasDown) {
        // What is carried falls at the end of the slide, after this.
        std::vector<std::string> dropped;
        for (const auto& gizmit : hands->carriedGizmits) {
            if (gizmit) dropped.push_back(gizmit->displayName);
        }
        manager->ShowCenterMessage(Saying(BlowFrom(reaction->LastHitFrom()), dropped));
    }
    wasDown = down;
}

KnockDownWord::Blow KnockDownWord::BlowFrom(Vec3 hitFrom) const {
    // A point inside a wave's box or on its surface is its own closest point, so the distance is
    // about 0.
    for (const Collider* body : GetWorld().FindAll<Collider>()) {
        if (body->Object().tag == game::tags::kTsunami &&
            glm::distance(body->ClosestPoint(hitFrom), hitFrom) < kSamePlace)
            return Blow::Wave;
    }
    for (const game::MonsterChaserAI* monster : GetWorld().FindAll<game::MonsterChaserAI>()) {
        if (glm::distance(monster->Object().Position(), hitFrom) < kSamePlace) return Blow::Monster;
    }
    // What is left when neither a wave nor a monster is at the place of the hit.
    return Blow::Rival;
}

}  // namespace content
