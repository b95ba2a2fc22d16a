/*
 * Edits a line of text and shows it through a label with a blinking caret. Typed text and
 * Backspace go through Edit, which hands the whole new value to SetText for filtering and raises
 * onChanged if anything differs. The Ui holds the one cursor owner, so taking the cursor here
 * removes it from another field.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float kBlinkPeriod = 1;  ///< Seconds.

}  // namespace

void InputField::SetText(std::string_view value) {
    std::string kept;
    for (int count = 0; !value.empty() && (characterLimit <= 0 || count < characterLimit);) {
        const char* start = value.data();
        const char32_t character = utf8::TakeFirst(value);
        // TakeFirst has already moved past the character, so skipping it still advances and
        // doesn't use up the limit.
        if (character == utf8::kReplacement || utf8::IsControl(character)) continue;
        kept.append(start, value.data());
        ++count;
    }
    text = std::move(kept);
    blinkTime = 0;
    ShowText();
}

bool InputField::HasCursor() const {
    return GetWorld().Use<Ui>().cursorOwner == this;
}

void InputField::TakeCursor() {
    GetWorld().Use<Ui>().cursorOwner = this;
    blinkTime = 0;
}

void InputField::OnEnable() {
    Control::OnEnable();
    if (takesCursorWhenShown) TakeCursor();
    ShowText();
}

void InputField::OnUpdate(float) {
    blinkTime = std::fmod(blinkTime + GetTime().unscaledDelta, kBlinkPeriod);
    ShowText();
}

void InputField::Type(std::string_view utf8) {
    Edit(text + std::string{utf8});
}

void InputField::HandleKey(Key key) {
    if (key == Key::Backspace) Edit(utf8::WithoutLast(text));
    // The cursor goes before onSubmit is raised, so a listener can take it back and keep it.
    if (key == Key::Enter || key == Key::Escape) GetWorld().Use<Ui>().cursorOwner = nullptr;
    if (key == Key::Enter) onSubmit.Raise(std::string{text});
}

void InputField::Edit(std::string_view value) {
    const std::string before = text;
    SetText(value);
    // Compared after filtering, so typing at the limit raises nothing.
    if (text != before) onChanged.Raise(std::string{text});
}

void InputField::ShowText() {
    SetActive(placeholder, text.empty() && !HasCursor());
    if (!label) return;
    label->SetText(text);
    label->showCaret = HasCursor() && blinkTime < kBlinkPeriod / 2;
}

}  // namespace engine
