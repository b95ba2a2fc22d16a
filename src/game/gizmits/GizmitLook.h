#pragma once

#include "engine/scene/Component.h"

namespace game {

class Gizmit;

/// Shows the Gizmit of its object to advantage, and has no say in the rules. The figure pops into being
/// and faces the way it walks; carried ones lose their labels and ride small, one on top of the other.
/// In the crowded home a gizmit shows its labels only to a player close by, above its slot's cash.
class GizmitLook final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> figure;  ///< The child that holds the model.
    engine::Ref<engine::SceneObject> labels;
    float height = 1.6f;  ///< Of the figure, in metres.
    float carriedScale = 0.7f;

private:
    void OnCreate() override;
    void OnEnable() override { size = 0; }
    void OnLateUpdate(float dt) override;

    bool IsCarried() const;
    float HeightInStack() const;
    void FaceLaneEnd();
    void PlaceLabels() const;

    engine::Ref<Gizmit> gizmit;
    float size = 0;  ///< The figure's scale, which trails the one it should have.
};

}  // namespace game
