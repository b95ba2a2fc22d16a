/*
 * Earns cash for the gizmit in a slot of the player's base and pays it out when the player enters
 * or moves about on the slot. OnUpdate pays first and ticks afterwards, so cash from a tick is
 * paid in a later frame at the earliest. AssignGizmit fills the slot, while Sell and the two
 * clearing methods empty it through Vacate. A reserved slot has isFilled set without a gizmit, so
 * code that needs the gizmit asks HoldsGizmit.
 */
#include "game/bases/BaseSlot.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/level/Tags.h"
#include "game/sound/AudioManager.h"

namespace game {

void BaseSlot::OnStart() {
    if (auto* collider = Object().Get<engine::Collider>()) collider->SetTrigger();
    UpdateUI();
}

namespace {

constexpr float kCollectingStep = 0.5f;  ///< Metres.
/// Seconds after a collection before the next pays underfoot, so that its pop-up can be read.
constexpr float kCollectingPause = 1.5f;

}  // namespace

void BaseSlot::OnUpdate(float dt) {
    if (!IsInPlayerBase() || !HoldsGizmit()) return;
    CollectUnderfoot();
    timer += dt;
    if (timer < tickInterval) return;
    // The excess is dropped, so a frame adds one tick at most: 0.9 plus a dt of 0.3 gives 1.2, and
    // the next tick starts from 0.
    timer = 0;
    storedCash = engine::SaturatingAdd(storedCash, currentGizmit->productionPerSecond);
    UpdateUI();
}

// visitorFrom follows the player while there is nothing to pay and stands still once there is. If
// cash arrives with the player at x = 2.0, x = 2.3 is too near, and x = 2.5 pays if the pause is
// over.
void BaseSlot::CollectUnderfoot() {
    if (!visitor) return;
    const engine::Vec3 at = visitor->Position();
    if (storedCash < 1) {
        visitorFrom = at;
    } else if (glm::distance(engine::Flattened(at), engine::Flattened(visitorFrom)) >= kCollectingStep &&
               GetTime().HasReached(lastCollected + kCollectingPause)) {
        visitorFrom = at;
        Collect();
    }
}

// Entering pays at once, without waiting for kCollectingPause.
void BaseSlot::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer) return;
    visitor = other.Object();
    visitorFrom = other.Object().Position();
    Collect();
}

void BaseSlot::Collect() {
    if (!IsInPlayerBase() || !isFilled || !canSell || storedCash < 1) return;
    lastCollected = GetTime().now;
    PlayEffect("cashregisterSound");
    PayPlayer(storedCash);
    myBase->OnSlotCashCollected(static_cast<float>(storedCash), *this);
    // Cleared only after the payment and the base's callback have read it, but before onCollected,
    // whose listeners find the slot at 0.
    storedCash = 0;
    UpdateUI();
    onCollected.Raise();
}

void BaseSlot::OnTriggerExit(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer) return;
    visitor = nullptr;
    if (GameManager::Instance) GameManager::Instance->HideSellButton(this);
}

// Both error returns come before the first change to the slot or the gizmit, so a failed call
// leaves their links as they were.
void BaseSlot::AssignGizmit(Gizmit* gizmit) {
    if (!gizmit) return engine::log::Error("[BaseSlot] AssignGizmit got null gizmit.");
    engine::SceneObject& body = gizmit->Object();
    if (!myBase) myBase = Object().GetInParents<BaseController>();
    if (!myBase) {
        return engine::log::Error("[BaseSlot] myBase is null on slot '{}' while assigning '{}'.",
                                  Object().name, body.name);
    }

    currentGizmit = gizmit;
    gizmit->currentSlot = this;
    canSell = canPickUp = isFilled = true;
    storedCash = 0;

    // Read before the parent changes and put back afterwards, so that the seat's scale does not
    // resize the gizmit.
    const engine::Vec3 size = body.Scale();
    body.SetParent(&Seat());
    body.SetLocalPosition(engine::kZero);
    body.SetLocalRotation(engine::kNoRotation);
    body.SetScale(size);

    gizmit->SetOwner(myBase.Get(), myBase->GizmitOwner());
    UpdateUI();
}

void BaseSlot::ClearSlotVisualOnly() {
    // The gizmit's link back must be cut before Vacate drops the reference to it.
    if (currentGizmit) currentGizmit->currentSlot = nullptr;
    canSell = canPickUp = false;
    Vacate();
}

void BaseSlot::ClearSlot() {
    storedCash = 0;
    canPickUp = false;
    Vacate();
}

std::int32_t BaseSlot::GetSellAmount() const {
    return currentGizmit ? engine::SaturatingAdd(storedCash, currentGizmit->sellPrice) : 0;
}

void BaseSlot::Sell() {
    if (!HoldsGizmit()) return;
    const std::int32_t amount = GetSellAmount();
    PayPlayer(amount);
    // The base is told while the gizmit still exists and is still seated; only then is it
    // destroyed and the slot vacated.
    if (myBase) myBase->OnSlotSold(*this, *currentGizmit, static_cast<float>(amount));
    currentGizmit->Object().Destroy();
    storedCash = 0;
    Vacate();
}

void BaseSlot::UpdateUI() {
    if (cashText) cashText->SetText(isFilled ? "$" + GameManager::FormatMoney(storedCash) : "");
}

bool BaseSlot::IsInPlayerBase() const {
    return myBase && myBase->IsPlayerBase();
}

void BaseSlot::Vacate() {
    currentGizmit = nullptr;
    isFilled = false;
    // Comes last, because UpdateUI blanks the text only once isFilled is false.
    UpdateUI();
}

}  // namespace game
