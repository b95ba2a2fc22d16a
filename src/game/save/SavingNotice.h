#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Tells the player once that progress no longer reaches the disk, and once more when it does again. The
/// log says why; the player is told only what it means for the game.
class SavingNotice final : public engine::Component {
public:
    static constexpr const char* kCannotSave = "Your progress can't be saved right now";
    static constexpr const char* kSavedAgain = "Your progress is being saved again";

    engine::Ref<engine::SceneObject> notice;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
    engine::Sprite troubleIcon;
    engine::Sprite mendedIcon;
    float showSeconds = 3;  ///< Of real time, so that a paused game does not hold it.

private:
    void OnUpdate(float dt) override;

    bool failing = false;
    float shownFor = 0;
};

}  // namespace game
