/*
 * Compares the current notice's speaker with the label's own and sets the opacity to match.
 */
#include "game/level/QuietDuringNotice.h"

#include "engine/ui/CanvasGroup.h"
#include "game/level/GameManager.h"

namespace game {

void QuietDuringNotice::Follow() {
    auto* group = Object().Get<engine::CanvasGroup>();
    if (!group) return;
    const GameManager* manager = GameManager::Instance.Get();
    // An unset speaker is ruled out first, as it would otherwise equal a null notice speaker.
    const bool sayingTheSame = speaker && manager && manager->NoticeSpeaker() == speaker.Get();
    group->alpha = sayingTheSame ? 0.0f : 1.0f;
}

}  // namespace game
