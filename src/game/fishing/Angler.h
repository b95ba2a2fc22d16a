#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/fishing/FishingModeController.h"

namespace game {

class PlayerActionMaster;

/// Ties the fishing mode to the player. The mode is on while the rod is held, and the player is held in
/// place while the line is out. Both follow from the state in each frame, so no way of ending an attempt
/// can leave the player stuck.
class Angler final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Required; the mode must have its rod.
    engine::Ref<FishingModeController> mode;
    engine::Ref<PlayerActionMaster> player;
    ObjectRef spot;  ///< Where the player stands to fish, facing the water.

    float reach = 4.5f;  ///< Metres from the spot within which a cast is allowed.

    // Each is shown only while its line applies.
    ObjectRef takeRodHint;   ///< At the spot, without the rod.
    ObjectRef findSpotHint;  ///< With the rod, away from the spot.
    ObjectRef castControls;  ///< At the spot, ready to cast.
    ObjectRef rodOutAtSpot;  ///< At the spot, with the rod out, whatever the attempt is doing.
    ObjectRef ripples;       ///< The bobber lies in the water.
    ObjectRef thrashing;     ///< Something has bitten.

    std::vector<ObjectRef> hiddenWhileFishing;
    /// For each rod in the order of their ids, what is shown while it is the equipped one.
    std::vector<std::vector<ObjectRef>> shownWithRod;

    /// Steps onto the spot and casts.
    void Cast();
    /// For the moment in the cast's animation at which the line leaves the rod.
    void OnLineThrown();

private:
    using State = FishingModeController::State;

    void OnStart() override;
    void OnLateUpdate(float dt) override;

    bool IsAtSpot() const;
    bool IsLineOut() const;
    void FollowEquippedRod();
    void SetHeld(bool hold);
    engine::Routine StepOntoSpot();

    engine::RoutineHandle stepping;
    int shownRodId = 0;
    bool held = false;
};

}  // namespace game
