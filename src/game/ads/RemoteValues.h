#pragma once

namespace game {

/// The remotely configured values, each named as its key. Every switch is off until the fetch completes.
struct RemoteValues {
    float GameplayAdsDealy = 80;  ///< Seconds between two ad offers in a level.

    // Which network serves what.
    bool SecondNetBanner = false;
    bool SecondNetAppOpen = false;

    // The slots.
    bool AdBanner = false;
    bool AdBannerAdaptive = false;
    bool AdBanner2 = false;
    bool AdMrec = false;
    bool AdInter = false;
    bool SecondNetIntertital = false;
    bool AdAppopen = false;
    bool AdAppopen2 = false;

    // When app-open ads show: once first loaded, on a return to the game, after another ad.
    bool FirstAppOpen = false;
    bool FirstAppOpen2 = false;
    bool InGameAppOpen = false;
    bool InGameAppOpen2 = false;
    bool InterCloseAppOpen = false;

    // An interstitial when a level is started, and when a mode is chosen; and whether from the second
    // network.
    bool InterOnWeaponSelection = false;
    bool WeaponSelectionSecondNet = false;
    bool InterOnModeSelection = false;
    bool ModeSelectionSecondNet = false;

    // Fetched, but nothing depends on them.
    bool SecondNetIntertitalFirst = false;
    bool IsShowFirstIntertital = false;
    bool IsShowSecondIntertital = false;
    bool INGameReward = false;
    bool Force_update = false;
};

}  // namespace game
