#pragma once

#include "engine/core/Callback.h"
#include "game/ads/RemoteValues.h"

/// What menus, shops and levels ask of the ad manager. Without one, nothing happens.
namespace game {

void RequestSmallBanners();
void RequestRewardedVideo(engine::Callback<> reward);

/// An interstitial when the remote switch `wanted` is on, from the second network when that one is on too.
void RequestInterstitial(bool RemoteValues::*wanted, bool RemoteValues::*fromSecondNetwork);

}  // namespace game
