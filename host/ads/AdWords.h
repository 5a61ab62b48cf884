#pragma once

#include <functional>
#include <string_view>

namespace Vantrel
{

/// All that the host tells the client logic about an ad.
namespace AdWords
{

inline constexpr std::string_view Loaded = "onAdLoaded";
/// Loading or playing failed.
inline constexpr std::string_view FailedToLoad = "onAdFailedToLoad";
inline constexpr std::string_view Rewarded = "onRewarded";
inline constexpr std::string_view Closed = "onClosed";
inline constexpr std::string_view CSJSkipped = "onCSJSkipped";

}

using AdWordCallback = std::function<void(std::string_view word)>;

}
