#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows a few seconds of progress each time it is switched on, then loads the scene that the save record
/// names in `scenename`, or merely hides itself.
class LoadingScreen final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> loadingPanel;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Text> loadingText;
    float fakeLoadTime = 3;    ///< Seconds.
    bool allowswitch = false;  ///< Off for a mere cover.

    engine::Event<> onLeavingScene;  ///< Just before the next scene starts to load.

    void StartLoading();
    void LoadingComplete();

private:
    void OnEnable() override;
    void OnStart() override;

    void Begin();
    engine::Routine Progress();
    void ShowFraction(float fraction) const;

    engine::RoutineHandle progress;
    bool hasRun = false;
};

}  // namespace game
