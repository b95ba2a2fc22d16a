#pragma once

#include <memory>

#include "game/shop/ShopTab.h"
#include "game/shop/SpecialWeaponInfo.h"

namespace game {

/// The shop's special-weapon page. The player holds an equipped weapon from its next toggle on.
class SpecialWeaponInfoInShop final : public ShopTab {
public:
    std::shared_ptr<SpecialWeaponInfo> weaponInfo;  ///< The shop manager's, from the page's start.
    Labels weaponStatus;                            ///< In the catalogue's order.
    Label rewardedStatusTexts;

    SpecialWeaponInfoInShop();

    /// A number below 1 means the first weapon.
    void SelectWeapon(int uiId);
    void BuyWeapon(int uiId) { Buy(uiId); }
    void UnlockWeaponByRewardedVideo() { RequestVideo(); }
    void UnlockWeaponByRewardedVideoEvent() { CountVideo(); }

    void ApplySavedUnlocks() { FlagSavedUnlocks(); }
    void UpdateTextStatusofWeapons() { RebuildLabels(); }
    void UpdateRewardedStatus(int weaponId, const SpecialWeaponInfo::WeaponData& info);

    static int GetWeaponId(int index, const SpecialWeaponInfo::WeaponData* info);
    static int WeaponIdToIndex(int weaponId) { return std::max(weaponId, 1) - 1; }
    static int IndexToWeaponId(int index) { return index + 1; }

private:
    void OnStart() override;

    SpecialWeaponInfo::WeaponData* ItemAt(int index) const override;
    const Labels& StatusLabels() const override { return weaponStatus; }
    void UpdateRewardedStatusAt(int index) override { UpdateRewardedStatus(IdAt(index), *ItemAt(index)); }
    int IdAt(int index) const override { return GetWeaponId(index, ItemAt(index)); }
    int IndexOfButton(int uiId) const override { return WeaponIdToIndex(uiId); }
    int IndexOfEquipped(int id) const override { return WeaponIdToIndex(id > 0 ? id : IdAt(0)); }
    void ShowEquipped(int id) override;
};

}  // namespace game
