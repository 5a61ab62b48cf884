/*
 * Translates the callbacks of the ad networks into the few words that the ad flow knows, and
 * passes them to the function given at construction. Failures, whether in loading or in playing,
 * all become `FailedToLoad`; their details go to the log alone.
 */
#include "host/ads/AdListeners.h"

#include "host/services/LogManager.h"

#include <fmt/core.h>

namespace Vantrel
{

using Engine::AdSdk::Failure;

void RewardVideoAdListener::OnLoaded()
{
    Report(AdWords::Loaded);
}

void RewardVideoAdListener::OnLoadError(const Failure& failure)
{
    ReportError(failure.Message);
}

void RewardVideoAdListener::OnRewarded()
{
    Report(AdWords::Rewarded);
}

void RewardVideoAdListener::OnClosed()
{
    Report(AdWords::Closed);
}

void RewardVideoAdListener::Report(std::string_view word) const
{
    LogManager::Log(word);
    raise(word);
}

void RewardVideoAdListener::ReportError(const std::string& text) const
{
    LogManager::Log("onAdError, " + text);
    raise(AdWords::FailedToLoad);
}

void CSJRewardVideoAdListener::OnLoadError(const Failure& failure)
{
    ReportError(fmt::format("{}, {}", failure.Code, failure.Message));
}

// The reward is raised here, and this class leaves OnRewarded empty, so that one video doesn't
// raise it twice.
void CSJRewardVideoAdListener::OnVideoCompleted()
{
    Report(AdWords::Rewarded);
}

void CSJRewardVideoAdListener::OnSkipped()
{
    Report(AdWords::CSJSkipped);
}

// Clicks have no word, so nothing is raised.
void GDTRewardVideoAdListener::OnClicked()
{
    LogManager::Log("barclick");
}

void GDTRewardVideoAdListener::OnVideoError(const Failure& failure)
{
    ReportError(failure.Message);
}

void ToBidRewardVideoAdListener::OnShown(const std::string& information)
{
    LogManager::Log(information);
}

void ToBidRewardVideoAdListener::OnVideoError(const Failure& failure)
{
    ReportError(failure.Message);
}

}
