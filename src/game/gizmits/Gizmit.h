#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/gizmits/GizmitType.h"

namespace engine {
class Animator;
class Camera;
class NavAgent;
class Text;
}  // namespace engine

namespace game {

class BaseController;
class BaseSlot;
class GizmitSpawner;

/// One collectible creature. It walks a lane, walks home, earns in a slot or hangs from a hand.
class Gizmit final : public engine::Component {
public:
    enum class OwnerType { None = 0, Player = 1, Enemy = 2 };  ///< The numbers are saved.
    enum class GizmitState { FreeMoving = 0, GoingToBase = 1, InBaseSlot = 2, Carried = 3 };

    // The values of its type.
    std::string displayName = "Zestling";
    GizmitRarity rarity = GizmitRarity::Common;
    std::int32_t visibilityTime = 10;
    std::int32_t productionPerSecond = 1;
    std::int32_t sellPrice = 5;

    OwnerType owner = OwnerType::None;
    /// One that was restored or refilled into a slot stays FreeMoving: ask `currentSlot` whether it sits.
    GizmitState state = GizmitState::FreeMoving;
    engine::Ref<BaseController> homeBase;  ///< The base it belongs to, or walks to.
    float freeMoveSpeed = 2;               ///< Metres per second along a lane.
    float baseStopDistance = 0.2f;         ///< Metres from the entrance at which it is home.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    std::string moveBoolName = "IsMoving";  ///< The animator's switch for the walk.
    engine::Ref<engine::SceneObject> freeMoveTarget;
    bool usingFreeMove = false;
    engine::Ref<BaseController> currentBase;  ///< Set by OnSlotted alone.
    engine::Ref<GizmitSpawner> spawner;       ///< The lane it came from, if any.
    engine::Ref<engine::Text> nameText, timetovisible, incomeText;
    engine::Ref<BaseSlot> assignedSlot;  ///< Reserved for it while it walks home.
    engine::Ref<BaseSlot> currentSlot;
    std::string gizmitName;  ///< The key of its voice; the display name when left empty.

    /// The template of the type of that name in any lane of the scene, active or not. May be none.
    static engine::Template GetByName(engine::World& world, std::string_view name);
    static std::string FormatMoney(float value);

    /// Makes it a free gizmit of `type`, whatever it was before it went back to the pool.
    void InitFromType(const GizmitType& type, GizmitSpawner* spawnerRef = nullptr);
    /// Takes the values of `type` and nothing else.
    void CopyValuesOf(const GizmitType& type);
    /// Leaves it standing with no owner, lane, base, slot or countdown.
    void ForgetPastLife();

    void StartFreeMove(engine::SceneObject* endPoint, float speed);
    bool IsWalkingLane() const { return state == GizmitState::FreeMoving && usingFreeMove && freeMoveTarget; }
    /// Sends it home on foot. Set `assignedSlot` to a reserved slot first.
    void Buy(OwnerType newOwner, BaseController* targetBase);
    /// The caller empties its slot first.
    void Steal(engine::SceneObject& carrier, OwnerType newOwner, BaseController* newHomeBase);
    void OnPickedUp(engine::SceneObject& hand);
    void OnPlacedInSlot(BaseSlot& slot);
    void OnSlotted(BaseController* bc);
    void SetOwner(BaseController* newBase, OwnerType newOwner);
    /// Stops and disables the navigation agent, when that stands on the mesh.
    void StopAgent();
    void SetWalkAnimation(bool walking);

    /// Calls `onExpired` once after `seconds`, unless it is owned or carried by then.
    void StartVisibilityTimer(float seconds, engine::Callback<> onExpired);
    void StopVisibilityTimer();
    float VisibilityRemaining() const { return visibilityRemaining; }

    void RefreshUI() { UpdateUI(); }
    /// Goes back to the pool through its lane; without a lane it is destroyed.
    void Despawn();

private:
    void OnCreate() override;
    void OnUpdate(float dt) override;

    void WalkLane(float dt);
    void WalkHome();
    void DisableAgent();
    void HangFrom(engine::SceneObject& hand);
    void PlayVoice() const;

    bool IsClaimed() const { return owner != OwnerType::None || state == GizmitState::Carried; }
    void CountDown(float dt);
    void ShowCountdown();
    void UpdateUI();
    void TurnLabels();

    engine::Ref<engine::Camera> cam;
    float visibilityRemaining = 0;  ///< Seconds.
    bool visibilityActive = false;
    engine::Callback<> visibilityExpired;
};

/// A gizmit of `type` from the pool, set up by InitFromType. None when its template holds no Gizmit.
Gizmit* SpawnFromPool(engine::World& world, const GizmitType& type, const engine::Pose& pose,
                      GizmitSpawner* spawner = nullptr);

}  // namespace game
