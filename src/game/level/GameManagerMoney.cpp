/*
 * Changes the balance and shows money and notices. Adding and spending refresh the balance label
 * but show no pop-up; that is a separate call, which PayPlayer pairs with the payment. Pop-ups and
 * timed notices both run ShowFor, which shows a label, waits and hides it. The earlier routine is
 * stopped before a new one starts, or its timer would hide the newer text too soon.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

/// The absolute value; that of the lowest number, which has none, stops at the highest.
std::int64_t Magnitude(std::int64_t amount) {
    // -5 gives 5. The lowest number is first raised by one, because its absolute value does not
    // fit the type and std::abs would overflow.
    return std::abs(std::max(amount, -std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

void GameManager::AddPlayerMoney(std::int64_t amount) {
    AddToBalance(amount);
    UpdateMoneyUI();
}

bool GameManager::TrySpendPlayerMoney(std::int64_t amount) {
    engine::log::Info("TrySpend called");
    if (!TryTakeFromBalance(amount)) return false;
    engine::log::Info("New money = {}", CurrentSave().playerMoney);
    UpdateMoneyUI();
    return true;
}

void GameManager::UpdateMoneyUI() {
    const std::int64_t balance = CurrentSave().playerMoney;
    if (playerMoneyText) playerMoneyText->SetText("$" + FormatMoney(balance));
    engine::log::Info("{}", balance);
}

std::string GameManager::FormatMoney(std::int64_t value) {
    return engine::text::Grouped(value);
}

void GameManager::ShowMoneyGain(std::int64_t amount) {
    ShowMoneyChange(Magnitude(amount), gainColor);
}

void GameManager::ShowMoneyDeduct(std::int64_t amount) {
    // The minus sign makes ShowMoneyChange choose the "- $" prefix, so 50 and -50 both appear as a
    // deduction of 50.
    ShowMoneyChange(-Magnitude(amount), spendColor);
}

void GameManager::ShowMoneyChange(std::int64_t amount, engine::Color color) {
    if (!moneyDeductText) return;
    deductRoutine.Stop();
    moneyDeductText->color = color;
    // The sign is already in the prefix, so the digits come from the magnitude; otherwise a
    // deduction would show two minus signs.
    const std::string text = (amount < 0 ? "- $" : "+ $") + FormatMoney(Magnitude(amount));
    deductRoutine = StartRoutine(ShowFor(moneyDeductText, text, deductShowTime));
}

void GameManager::ShowCenterMessage(const std::string& msg, float duration) {
    if (!allBasesFullText) return;
    noticeSpeaker = nullptr;
    centerMsgRoutine.Stop();
    centerMsgRoutine = StartRoutine(ShowFor(allBasesFullText, msg, duration));
}

void GameManager::ShowCenterMessage(const std::string& msg, const engine::Component& speaker) {
    ShowCenterMessage(msg);
    // This must follow the call above, which clears the speaker.
    noticeSpeaker = speaker;
}

const engine::Component* GameManager::NoticeSpeaker() const {
    // The speaker is not cleared when a notice times out, so the label's visibility decides
    // whether it still counts.
    return allBasesFullText && allBasesFullText->Object().IsActiveInHierarchy() ? noticeSpeaker.Get()
                                                                                : nullptr;
}

void GameManager::ShowAllBasesFullMessage() {
    if (!allBasesFullText) return;
    // A running notice timer is left alone here: if a two-second notice began one second ago, its
    // routine hides this message after one more second.
    noticeSpeaker = nullptr;
    SetActive(allBasesFullText, true);
    allBasesFullText->SetText("All homes full! Buy a new home.");
}

// The label and text are taken by value because the routine runs on after its caller's own
// variables are gone.
engine::Routine GameManager::ShowFor(TextRef label, std::string text, float seconds) {
    SetActive(label, true);
    label->SetText(text);
    co_await engine::Seconds{seconds};
    SetActive(label, false);
}

engine::Routine GameManager::CameraShake(float duration, float magnitude) {
    // Without a camera this passes null, and the shake ends before it begins.
    return CameraShaker::Shake(cameraShaker, mainCamera ? &mainCamera->Object() : nullptr, duration,
                               magnitude);
}

void ShowNotice(const std::string& notice) {
    if (GameManager::Instance) GameManager::Instance->ShowCenterMessage(notice);
}

void ShowNotice(const std::string& notice, const engine::Component& speaker) {
    if (GameManager::Instance) GameManager::Instance->ShowCenterMessage(notice, speaker);
}

void PayPlayer(std::int64_t amount) {
    if (!GameManager::Instance) return;
    GameManager::Instance->AddPlayerMoney(amount);
    GameManager::Instance->ShowMoneyGain(amount);
}

}  // namespace game
