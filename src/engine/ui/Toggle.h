#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A switch that a tap turns over.
class Toggle final : public Control {
public:
    Event<bool> onValueChanged;

    /// Optional objects, each shown in one state only.
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;

    bool IsOn() const { return on; }
    void SetOn(bool value);  ///< Raises `onValueChanged` for a change.
    void SetOnWithoutNotify(bool value);

    void Decorate(Placement& placement) const override;

private:
    void OnEnable() override {
        Control::OnEnable();
        SetOnWithoutNotify(on);
    }
    bool SettlesFirst() const override { return true; }
    void OnTap() override { SetOn(!on); }

    bool on = false;
};

}  // namespace engine
