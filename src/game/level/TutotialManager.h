#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CutscenePlayer;
}  // namespace engine

namespace game {

/// Plays the intro for a record that asks for it, and otherwise hands over to the player at once and
/// switches its own object off. That object's first child holds the intro's scene.
class TutotialManager final : public engine::Component {
public:
    using ShowNamePanel = engine::Event<>;

    static constexpr int kCameraPriorityAfterIntro = 11;

    static inline engine::Ref<TutotialManager> Instance;
    static inline ShowNamePanel OnShowNamePanel;  ///< Raised when the intro ends.

    engine::Ref<engine::CutscenePlayer> cutscene;
    engine::Ref<engine::Camera> virtualCamera;  ///< Takes over when the intro ends.

    void StartTutotial();
    void ActiveSkipBUtton();
    void SkipBUttonClicked();

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnIntroStopped();
};

}  // namespace game
