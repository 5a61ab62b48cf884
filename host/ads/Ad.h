#pragma once

#include "host/ads/IAdProvider.h"

/// Rewarded videos from the networks that the broker lists. Main thread only.
namespace Vantrel::Ad
{

/// Gets every provider's words, on the thread of the SDK's callback.
inline AdWordCallback OnCallback;

/// Builds a provider for each known entry of `Config::AdConfigs` whose priority is above 0.
void Init();

/// Chooses a provider and loads its ad. Without one, the ad counts as loaded at once.
void LoadAd();

/// Shows the ad of the last load. Without a provider, it counts as watched and closed at once.
void ShowAd();

/// The only provider, or the one that a draw from 0 to 100 falls on; null when there is none.
IAdProvider* GetRandomProvider();

/// The provider that `draw` falls on. The first has the draws from 0 up to its priority, each further one as many of
/// the following draws as its priority says. A draw beyond them all is logged and gives null.
IAdProvider* GetProviderOfDraw(int draw);

}
