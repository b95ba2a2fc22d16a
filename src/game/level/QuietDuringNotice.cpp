#include "game/level/QuietDuringNotice.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"

namespace game {

void QuietDuringNotice::Follow() {
    auto* group = Object().Get<engine::CanvasGroup>();
    if (!group) return;
    const GameManager* manager = GameManager::Instance.Get();
    const auto& notice = manager ? manager->allBasesFullText : GameManager::TextRef{};
    const bool sayingTheSame = notice && notice->Object().IsActiveInHierarchy() &&
                               notice->GetText().starts_with(noticesStartingWith);
    group->alpha = sayingTheSame ? 0.0f : 1.0f;
}

}  // namespace game
