/*
 * Checks when a video ad ends in a reward and when in a warning. StartLoading installs a provider
 * and asks for an ad, Ad::OnCallback then reports what the provider did, and Update carries that
 * through the popup and ad queues. Rewards and popups both land in outcomes, so its content shows
 * that a flow ended once and how.
 */
#include "client/queues/AdAdaptor.h"

#include "client/Dialogs.h"
#include "client/queues/PopupMessageManager.h"
#include "engine/time/Clock.h"
#include "host/Config.h"
#include "host/ads/Ad.h"
#include "host/ui/Screens.h"
#include "tests/support/FreshClient.h"

#include <gmock/gmock.h>

namespace Vantrel::Client
{

namespace
{

using namespace std::chrono_literals;

class AdFlow : public testing::Test, protected Testing::FreshClient
{
protected:
    AdFlow()
    {
        AdAdaptor::OnRewarded = [this] { outcomes.emplace_back("granted"); };
        Dialogs::ShowPopup = [this](const std::string& message, const std::string&, int) {
            outcomes.push_back(message);
        };
    }

    ~AdFlow() override
    {
        Config::AdConfigs.clear();
        Ad::Init();
        // The callback holds a pointer to this fixture and must not outlive it.
        AdAdaptor::OnRewarded = {};
    }

    /// With the network that never answers, so that the test does.
    static void StartLoading()
    {
        Config::AdConfigs = {{.Name = "ADMOB", .Priority = 1}};
        Ad::Init();
        AdAdaptor::ShowAd();
        Update();
    }

    static void Update()
    {
        // Several rounds are run because one queue may hand work to the other, and a single pass
        // could stop halfway.
        for (int screen = 0; screen < 4; ++screen)
        {
            PopupMessageManager::ProcessMessages();
            AdAdaptor::ProcessAd();
        }
    }

    Engine::ManualClock clock;
    std::vector<std::string> outcomes;
};

}

TEST_F(AdFlow, WithoutAProviderTheRewardIsGrantedOnce)
{
    AdAdaptor::ShowAd();
    Update();

    EXPECT_THAT(outcomes, testing::ElementsAre("granted"));
    EXPECT_FALSE(Game::ShowLoadingUI);
}

TEST_F(AdFlow, OnlyTheFirstOfTwoVideosClosedEarlyGoesUnrewarded)
{
    const std::string warned = "淬炼道心失败，请道友稍后尝试(1/1)";
    // The rows build on each other and cannot be reordered: one early close is warned about, the
    // next is rewarded, and a reward starts the count anew. That is why two equal rows differ, and
    // why the last row warns again after the failed load was rewarded.
    const std::pair<std::vector<const char*>, std::string> flows[] = {
        {{"onAdLoaded", "onRewarded", "onClosed"}, "granted"},
        {{"onAdLoaded", "onCSJSkipped", "onClosed"}, warned},
        {{"onAdLoaded", "onClosed"}, "granted"},
        {{"onAdLoaded", "onClosed"}, warned},
        {{"onAdFailedToLoad"}, "granted"},
        {{"onStarted", "onClosed"}, warned},
    };
    for (const auto& [words, outcome] : flows)
    {
        SCOPED_TRACE(testing::PrintToString(words));
        StartLoading();
        for (const char* word : words)
        {
            // Nothing may be decided before the last word of a flow has been reported.
            EXPECT_THAT(outcomes, testing::IsEmpty());
            Ad::OnCallback(word);
            Update();
        }
        EXPECT_THAT(std::exchange(outcomes, {}), testing::ElementsAre(outcome));
        EXPECT_FALSE(Game::ShowLoadingUI);
    }
}

TEST_F(AdFlow, ALoadOfMoreThanFifteenSecondsGrantsTheReward)
{
    StartLoading();
    // The limit itself still counts as loading: at 15 s the flag is up, and 1 ms later the load is
    // given up and rewarded.
    clock.Advance(15s);
    Update();
    EXPECT_TRUE(Game::ShowLoadingUI);
    EXPECT_THAT(outcomes, testing::IsEmpty());

    clock.Advance(1ms);
    Update();
    EXPECT_FALSE(Game::ShowLoadingUI);

    // Without a provider, an ad that was shown now would be rewarded a second time.
    Config::AdConfigs.clear();
    Ad::Init();
    Ad::OnCallback("onAdLoaded");
    Update();
    EXPECT_THAT(outcomes, testing::ElementsAre("granted"));
}

}
