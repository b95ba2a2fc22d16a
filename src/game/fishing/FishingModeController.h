#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/fishing/FishingRewardConfig.h"

namespace engine {
class Button;
}

namespace game {

class BaseController;
class FishingRodController;
class Gizmit;
class TapFillBar;

/// Runs each attempt to fish: the cast, the wait for a bite, the tapping, and the catch's way home.
class FishingModeController final : public engine::Component {
public:
    enum class State : std::int32_t { Off, Ready, Casting, WaitingBite, Tapping, Result };

    static constexpr const char* kBackToIdleTrigger = "Backtofisingidle";

    engine::Ref<FishingRodController> rod;
    engine::Ref<TapFillBar> tapBar;
    engine::Ref<engine::Button> buttonC_Tap;  ///< Bound at start.
    float biteWaitTime = 2.5f;                ///< Seconds.
    float tappingDuration = 5;                ///< Seconds.
    FishingRewardConfig rewardConfig;
    State state = State::Off;
    engine::Ref<engine::SceneObject> spawnTarget;  ///< Where a catch lands.

    engine::Event<const Gizmit&> onCaught;
    engine::Event<> onEscaped;  ///< The tapping earned nothing.

    void EnableFishingMode();
    /// A catch that is on its way still arrives.
    void DisableFishingMode();
    void CastRod();
    /// Ends the wait or the tapping, with no catch.
    void cancelFising();
    void OnTapPressed();
    void OnTappingFinished(float final01);

private:
    void OnStart() override;

    void Enter(State next);
    void SetUI(State s);
    void StopAttempt();
    engine::Routine CoWaitForBite();
    engine::Routine CoBackToReady();
    void SpawnGizmit(const engine::Template& gizmitPrefab);
    engine::Routine MoveGizmitToPlayer(engine::Ref<Gizmit> gizmitInstance,
                                       engine::Ref<engine::SceneObject> playerTarget,
                                       engine::Ref<BaseController> targetBase);

    engine::RoutineHandle flowRoutine;  ///< The wait for a bite.
};

}  // namespace game
