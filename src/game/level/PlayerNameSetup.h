#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

namespace game {

class BaseController;

/// Asks for the player's name, once for a save record, and puts it on the home's sign.
/// It belongs on an object that stays active, not on the panel.
class PlayerNameSetup final : public engine::Component {
public:
    static constexpr const char* PlayerNameKey = "PLAYER_NAME";  ///< Of the preference entry.

    engine::Ref<engine::SceneObject> namePanel;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<BaseController> playerBase;

    /// "Alex's Home", "James' Home". A complete title comes back as it is.
    static std::string BuildHomeTitle(std::string_view name);

    /// Shows the panel, unless the record has a name.
    void StartPlayerName();
    /// For each edit of the input.
    void OnChangeName();
    /// For the confirm button.
    void OnConfirmName();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
