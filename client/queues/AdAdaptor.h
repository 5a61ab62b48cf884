#pragma once

#include <functional>
#include <string_view>

/// The rewarded-video flow: load, show, grant. An ad that cannot be loaded within fifteen seconds grants the reward at
/// once; one that is closed early warns the first time and grants the second. Main thread only, `AdCallback` aside.
namespace Vantrel::Client::AdAdaptor
{

/// Grants the reward. A screen sets it before `ShowAd`, and it stays set, so it must not hold the screen strongly.
inline std::function<void()> OnRewarded;

/// Whether the player gets the rewards without ads, as in a consumable VIP period.
bool IsAdFree();

/// Starts a flow, in place of any that is under way.
void ShowAd();

/// Advances the flow by one step. Every screen update calls it.
void ProcessAd();

/// Records a word of the host's ad service for the next `ProcessAd`. Any thread.
void AdCallback(std::string_view eventName);

}
