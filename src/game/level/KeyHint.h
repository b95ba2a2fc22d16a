#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The label of a key on an on-screen control, faded by the CanvasGroup on its object. It shows only while
/// the keyboard is in use, since on a touch screen it names keys that are not there.
class KeyHint final : public engine::Component {
private:
    void OnEnable() override { Show(); }
    void OnUpdate(float /*dt*/) override { Show(); }

    void Show();
};

}  // namespace game
