/*
 * Checks how the configured networks share the draws, and which words each reports between loading
 * and closing an ad. Ad keeps its providers and callback as static state, so the fixture sets the
 * callback for each test and Offer starts from a new configuration. Play goes one step further,
 * and loads and shows an ad of a single network.
 */
#include "host/ads/Ad.h"

#include "host/Config.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantrel
{

namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using Words = std::vector<std::string>;

class Ads : public testing::Test
{
protected:
    Ads()
    {
        Ad::OnCallback = [this](std::string_view word) { words.emplace_back(word); };
    }

    void Offer(std::vector<AdConfig> configs)
    {
        Config::AdConfigs = std::move(configs);
        Ad::Init();
        // Drops whatever Init has reported, so that the words begin with the test's own calls.
        words.clear();
    }

    void Play(const char* network)
    {
        Offer({{network, "app", "video", 1}});
        Ad::LoadAd();
        Ad::ShowAd();
    }

    static int GetPriorityOfDraw(int draw)
    {
        const IAdProvider* provider = Ad::GetProviderOfDraw(draw);
        // Here 0 stands for a draw without a provider.
        return provider ? provider->GetPriority() : 0;
    }

    Testing::LogCapture log;
    Words words;
};

}

TEST_F(Ads, TheUsableEntriesShareTheDrawsByPriority)
{
    Offer({{"csj", "a", "v", 5}, {"GDT", "a", "v", 30}, {"CSJ", "a", "v", 0}, {"ADMOB", "a", "v", 40}});

    // GDT takes the draws 0 to 30, and ADMOB the next 40, 31 to 70. Beyond that there is no
    // provider. The entries with priorities 5 and 0 get no draw.
    for (const auto& [draw, priority] : {std::pair{0, 30}, {30, 30}, {31, 40}, {70, 40}, {71, 0}})
        EXPECT_EQ(GetPriorityOfDraw(draw), priority) << draw;
    EXPECT_THAT(log.GetLines(), ElementsAre("Provider Exception"));

    std::set<const IAdProvider*> chosen;
    for (int draw = 0; draw < 200; ++draw)
        chosen.insert(Ad::GetRandomProvider());
    // The two providers and null, for a draw beyond their shares. With 200 draws it is very
    // unlikely that one of them is missed.
    EXPECT_EQ(chosen.size(), 3U);

    // The two priorities add up to more than an int can hold, and draw 100 must still find the
    // second.
    Offer({{"GDT", "a", "v", 30}, {"ToBid", "a", "v", 2147483647}});
    EXPECT_EQ(GetPriorityOfDraw(100), 2147483647);
}

TEST_F(Ads, WithoutAProviderTheAdCountsAsWatchedAndClosed)
{
    Play("Unknown");
    EXPECT_THAT(words, ElementsAre("onAdLoaded", "onRewarded", "onClosed"));
}

TEST_F(Ads, AFailedLoadIsLoggedAndTheInactiveNetworkNeverAnswers)
{
    Offer({{"CSJ", "", "video", 1}});
    Ad::LoadAd();
    EXPECT_THAT(words, ElementsAre("onAdFailedToLoad"));
    EXPECT_THAT(log.GetLines(), ElementsAre("CSJ:False,No application id", "onAdError, 1, No application id"));

    // ADMOB took part in the draws above, yet it reports no word at all.
    Play("ADMOB");
    EXPECT_THAT(words, testing::IsEmpty());
}

TEST_F(Ads, EachNetworkRewardsOnceAVideoThatPlaysToItsEndAndNoOther)
{
    Testing::TestWindow window;
    const std::pair<const char*, Words> wordsWhenSkipped[] = {
        {"CSJ", {"onAdLoaded", "onCSJSkipped", "onClosed"}},
        {"GDT", {"onAdLoaded", "onClosed"}},
        {"ToBid", {"onAdLoaded", "onClosed"}},
    };
    for (const auto& [network, skipped] : wordsWhenSkipped)
    {
        SCOPED_TRACE(network);
        Play(network);
        // The video lasts 5 s, so after 2 s it shows 3.
        window.Frame(2s);
        EXPECT_EQ(window.TextOf("TextSeconds"), "3");
        Pilot::Click("ButtonSkip");
        // Lets the full length pass after the skip, to show that no reward comes late.
        window.Frame(5s);
        EXPECT_EQ(words, skipped);

        Play(network);
        // Runs the video to its end, after which the close button takes the place of the skip.
        window.Frame(5s);
        window.Frame();
        Pilot::Click("ButtonClose");
        window.Frame();
        EXPECT_THAT(words, ElementsAre("onAdLoaded", "onRewarded", "onClosed"));
        EXPECT_FALSE(window.Shows("RewardedVideo"));
    }
    EXPECT_THAT(window.Troubles, testing::IsEmpty());
}

}
