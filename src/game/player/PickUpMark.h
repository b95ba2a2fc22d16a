#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace game {

class Gizmit;
class PlayerGizmitBuyer;

/// Shows which free gizmit the pick-up takes: a ring turns at its feet, and its labels lead while those of
/// the others within reach recede. It follows the buyer's choice after each frame's movement, so that the
/// gizmit marked in a picture is the one that a press made on it takes.
class PickUpMark final : public engine::Component {
public:
    engine::Ref<PlayerGizmitBuyer> buyer;
    engine::Ref<engine::SceneObject> ring;
    float leadScale = 1.2f;     ///< Of the marked gizmit's labels.
    float recededScale = 0.8f;  ///< Of the labels of the others within reach.
    /// Metres from the camera within which the marked gizmit's labels fade, nearer than others' do: it is
    /// close to the player, whom the camera follows.
    float leadNearFade = 3;
    float turnSpeed = 60;  ///< Degrees a second.

    /// The gizmit marked in this frame, if any.
    Gizmit* Marked() const { return marked.Get(); }

private:
    void OnLateUpdate(float dt) override;
    void OnDisable() override;

    /// How a gizmit's labels were before they were made to lead or recede.
    struct Styled {
        engine::Ref<Gizmit> gizmit;
        float nearFade;
    };

    /// Puts back the labels that were made to lead or recede.
    void RestoreLabels();
    void Style(Gizmit& gizmit, float scale, bool leads);

    engine::Ref<Gizmit> marked;
    std::vector<Styled> styled;
    float turned = 0;  ///< Degrees.
};

}  // namespace game
