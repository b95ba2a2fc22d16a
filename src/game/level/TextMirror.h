#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

/// Makes one text say what another says, as the back of a sign repeats its front.
class TextMirror final : public engine::Component {
public:
    TextMirror(engine::Text& original, engine::Text& copy) : original(original), copy(copy) {}

private:
    void OnLateUpdate(float /*dt*/) override {
        if (original && copy) copy->SetText(original->GetText());
    }

    engine::Ref<engine::Text> original;
    engine::Ref<engine::Text> copy;
};

}  // namespace game
