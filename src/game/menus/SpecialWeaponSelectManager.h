#pragma once

#include <memory>

#include "game/menus/SelectionScreen.h"
#include "game/shop/SpecialWeaponInfo.h"

namespace game {

/// The choice of a special weapon, on a preview that dragging turns and that wears each character in turn.
class SpecialWeaponSelectManager final : public SelectionScreen {
public:
    std::shared_ptr<SpecialWeaponInfo> weaponsInfo;  ///< The shop manager's, from the first frame.
    engine::Ref<engine::Text> rewardedStatusText;
    engine::Ref<engine::SceneObject> weapons;  ///< Its children are the models, in the catalogue's order.
    engine::Ref<engine::SceneObject> characterRoot;  ///< What dragging turns.
    float rotateSensitivity = 0.2f;                  ///< Degrees for each pixel.
    float rotateDamping = 8;                         ///< Per second.
    float activateDelay = 1;                         ///< Seconds that each character is shown.

    /// Stores the weapon shown and goes on to the characters.
    void OnClick_Select() override;
    void FreeCoinsRewarded();
    void FreeCoinsRewardedEvent();
    void UnlockWeaponByRewardedVideo();
    /// The last video needed also selects the weapon.
    void UnlockWeaponByRewardedVideoEvent();

    void ShowWeapon(int index) { ShowItem(index); }
    /// It does not save.
    static void UnlockWeapon(SpecialWeaponInfo::WeaponData& record, int weaponId);

    void UpdateDragRotate();
    void StartActivateLoop();
    void StopActivateLoop() { activateLoopRoutine.Stop(); }

private:
    void OnEnable() override { StartActivateLoop(); }
    void OnStart() override;
    void OnUpdate(float /*dt*/) override { UpdateDragRotate(); }
    void OnDisable() override { StopActivateLoop(); }

    int ModelCount() const override;
    engine::Ref<engine::SceneObject> ModelAt(int index) const override;
    engine::Ref<engine::Text> StatusLabel() const override { return rewardedStatusText; }
    SpecialWeaponInfo::WeaponData* Current() const override;
    bool IsOwned() const override;
    int WatchedVideos() const override;
    void AddWatchedVideo() override;
    void Unlock() override { UnlockWeapon(*Current(), CurrentId()); }

    int CurrentId() const { return ItemId(Current()->weaponId, currentIndex); }
    /// Follows the first finger, or else the mouse. Returns the pixels it moved sideways in this frame.
    float ReadDrag();
    engine::Routine CoActivateLoop();

    bool dragging = false;
    float currentVelocity = 0;  ///< Degrees per second.
    engine::RoutineHandle activateLoopRoutine;
};

}  // namespace game
