/*
 * Lets the player take an unowned gizmit by key or button. Each frame a search refreshes `nearest`
 * and `candidates`, the button follows, and the key then acts on that fresh result. `TryBuy` hands
 * the gizmit to the level's `PlayerActionMaster`, which keeps the carry list and its limit.
 */
#include "game/player/PlayerGizmitBuyer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/player/FindNearest.h"
#include "game/player/PlayerActionMaster.h"
#include "game/sound/AudioManager.h"

namespace game {

using namespace engine;

void PlayerGizmitBuyer::OnStart() {
    if (!detectCenter) detectCenter = Object();
    const auto& manager = GameManager::Instance;
    if (!manager) return;

    if (const auto& player = manager->playerActionMaster) {
        // Values already set win over the player's own.
        if (!carryPoint) carryPoint = player->gizmitHoldPoint;
        if (!playerAnimator) playerAnimator = player->animator;
    }
    SetActive(manager->buyButton, false);
    if (Button* button = manager->buyButton ? manager->buyButton->Get<Button>() : nullptr) {
        button->onClick.Clear();
        button->onClick.Add(*this, &PlayerGizmitBuyer::OnBuyButtonPressed);
    }
}

void PlayerGizmitBuyer::OnUpdate(float) {
    DetectNearest();
    UpdateBuyButton();
    if (nearest && GetWorld().Use<Input>().KeyDown(Key::E)) TryBuy();
}

void PlayerGizmitBuyer::DetectNearest() {
    const Vec3 center = (detectCenter ? *detectCenter : Object()).Position();
    candidates.clear();
    nearest = FindNearest<Gizmit>(GetWorld(), center, interactRadius, gizmitLayer, [this](Gizmit& gizmit) {
        if (gizmit.owner != Gizmit::OwnerType::None) return false;
        // The filter also collects: each free gizmit in reach is noted here, not just the one that
        // ends up nearest.
        candidates.emplace_back(gizmit);
        return true;
    });
}

void PlayerGizmitBuyer::UpdateBuyButton() const {
    if (GameManager::Instance) SetActive(GameManager::Instance->buyButton, nearest != nullptr);
}

void PlayerGizmitBuyer::OnBuyButtonPressed() {
    log::Info("BUY Clicked");
    TryBuy();
}

void PlayerGizmitBuyer::TryBuy() {
    const auto& manager = GameManager::Instance;
    if (!manager || !manager->playerActionMaster) return;
    PlayerActionMaster& player = *manager->playerActionMaster;
    // Checked before the gizmit is touched: `RegisterCarriedGizmit` would refuse at the limit too,
    // but only after owner and attachment had changed.
    if (!player.CanCarryMore()) {
        ShowNotice(PlayerActionMaster::kCarryLimitNotice);
        return log::Info("Cannot carry more gizmits!");
    }
    // A click comes a frame after the search, by when the gizmit may have gone back to the pool.
    if (!nearest || !nearest->Object().IsActiveInHierarchy()) return;

    const BaseList& homes = *manager->playerBases;
    // The first base in the list is passed as its home, or null if the list is empty.
    nearest->SetOwner(homes.empty() ? nullptr : homes.front().Get(), Gizmit::OwnerType::Player);
    nearest->StopVisibilityTimer();
    // Attached first, as `RegisterCarriedGizmit` expects.
    nearest->OnPickedUp(carryPoint ? *carryPoint : Object());
    player.RegisterCarriedGizmit(nearest.Get());
    if (playerAnimator) playerAnimator->SetLayerWeight(carryLayerIndex, 1);
    PlayEffect("Reward");
    // Done at once, so that the button hides and a second press finds nothing to buy before the
    // next search.
    ForgetNearest();
}

void PlayerGizmitBuyer::ForgetNearest() {
    nearest = nullptr;
    candidates.clear();
    UpdateBuyButton();
}

}  // namespace game
