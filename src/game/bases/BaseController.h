#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/gizmits/Gizmit.h"

namespace game {

class BaseSlot;

/// A base of the player or of a rival: the slots at and below its object, and its name sign.
class BaseController final : public engine::Component {
public:
    enum class OwnerType { Player = 0, Enemy = 1 };

    OwnerType baseOwner = OwnerType::Player;
    engine::Ref<engine::SceneObject> entryPoint;  ///< Where whoever walks home heads for.
    std::vector<engine::Ref<BaseSlot>> slots;     ///< Found when it is created; in the order they are saved.
    engine::Ref<engine::Text> baseNameText;
    std::string enemyName = "BotX";  ///< The title of a rival's base.

    bool IsPlayerBase() const { return baseOwner == OwnerType::Player; }
    bool IsEnemyBase() const { return baseOwner == OwnerType::Enemy; }
    /// Whose the gizmits in its slots are.
    Gizmit::OwnerType GizmitOwner() const;
    /// The entry point, or the base itself without one.
    engine::Vec3 EntryPosition() const;

    bool HasFreeSlot() const { return FindNearestEmptySlot() != nullptr; }
    /// Marks the first free slot as filled, so that nobody else takes it. None when all are filled.
    BaseSlot* ReserveFreeSlot();
    /// The first free slot in order, whatever its distance. None when all are filled.
    BaseSlot* FindNearestEmptySlot() const;
    void AutoPlaceGizmitInEmptySlot(Gizmit& gizmit);
    /// False when all slots are filled.
    bool AssignSlot(Gizmit& gizmit);

    void SetBaseName(std::string_view newName);
    void OnSlotCashCollected(float amount, const BaseSlot& slot) const;
    void OnSlotSold(const BaseSlot& slot, const Gizmit& gizmit, float amount) const;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
