/*
 * Polls the save store every frame and shows the notice only when the failing state flips, then
 * hides it after showSeconds of unscaled time.
 */
#include "game/save/SavingNotice.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void SavingNotice::OnUpdate(float) {
    if (!notice) return;
    const bool nowFailing = GetWorld().Service<engine::SaveStore>().IsFailing();
    if (nowFailing != failing) {
        failing = nowFailing;
        if (label) label->SetText(failing ? kCannotSave : kSavedAgain);
        if (icon) icon->sprite = failing ? troubleIcon : mendedIcon;
        notice->SetActive(true);
        // A flip while the notice is still up restarts the full display time.
        shownFor = 0;
        return;
    }
    shownFor += GetTime().unscaledDelta;
    if (shownFor >= showSeconds) notice->SetActive(false);
}

}  // namespace game
