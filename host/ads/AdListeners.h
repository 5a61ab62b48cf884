#pragma once

#include "engine/sdk/RewardedVideo.h"
#include "host/ads/AdWords.h"

// The relays from each network's callbacks to the result words. Every word is logged before it is raised.
namespace Vantrel
{

/// What the networks have in common.
class RewardVideoAdListener : public Engine::AdSdk::Listener
{
public:
    explicit RewardVideoAdListener(AdWordCallback raise) : raise(std::move(raise)) {}

    void OnLoaded() override;
    void OnLoadError(const Engine::AdSdk::Failure& failure) override;
    void OnRewarded() override;
    void OnClosed() override;

protected:
    void Report(std::string_view word) const;
    void ReportError(const std::string& text) const;

private:
    AdWordCallback raise;
};

/// Rewards a video that has played to its end, whatever the network's own verification says.
class CSJRewardVideoAdListener : public RewardVideoAdListener
{
public:
    using RewardVideoAdListener::RewardVideoAdListener;

    void OnLoadError(const Engine::AdSdk::Failure& failure) override;
    void OnVideoCompleted() override;
    void OnRewarded() override {}
    void OnSkipped() override;
};

class GDTRewardVideoAdListener : public RewardVideoAdListener
{
public:
    using RewardVideoAdListener::RewardVideoAdListener;

    void OnClicked() override;
    void OnVideoError(const Engine::AdSdk::Failure& failure) override;
};

class ToBidRewardVideoAdListener : public RewardVideoAdListener
{
public:
    using RewardVideoAdListener::RewardVideoAdListener;

    void OnShown(const std::string& information) override;
    void OnVideoError(const Engine::AdSdk::Failure& failure) override;
};

}
