#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line to type into. A tap gives it the cursor; Enter, Escape, a touch elsewhere, or being hidden or
/// covered take the cursor away. While it has the cursor no key reaches the game.
class InputField final : public Control {
public:
    Event<const std::string&> onChanged;  ///< After each edit by the player.
    Event<const std::string&> onSubmit;   ///< On Enter.

    Ref<Text> label;         ///< Shows the text and the caret.
    Ref<Text> placeholder;   ///< Optional; shown while the field is empty and has no cursor.
    int characterLimit = 0;  ///< In whole characters; 0 for none.
    bool takesCursorWhenShown = false;

    const std::string& GetText() const { return text; }
    /// Leaves out control characters, broken UTF-8 and all beyond the limit. Raises nothing.
    void SetText(std::string_view value);

    bool HasCursor() const;
    void TakeCursor();

private:
    friend class Ui;

    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnPress(const Finger&) override { TakeCursor(); }

    void Type(std::string_view utf8);
    void HandleKey(Key key);
    void Edit(std::string_view value);
    void ShowText();

    std::string text;
    float blinkTime = 0;  ///< Seconds since the caret last moved.
};

}  // namespace engine
