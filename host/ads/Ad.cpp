/*
 * Keeps the providers built from the broker's list, draws one by priority for each load and lets
 * the following show use that same one. Words from the providers pass through Relay to
 * `OnCallback`. Init has to come first; with no provider chosen, the words of a successful ad are
 * raised directly.
 */
#include "host/ads/Ad.h"

#include "host/Config.h"
#include "host/ads/AdProviders.h"
#include "host/services/LogManager.h"

#include <random>

namespace Vantrel::Ad
{

namespace
{

constexpr int HighestDraw = 100;

std::vector<std::unique_ptr<IAdProvider>> adProviders;
IAdProvider* currentAdProvider = nullptr;

void Relay(std::string_view word)
{
    if (OnCallback)
        OnCallback(word);
}

}

void Init()
{
    // Points into the list that is cleared next.
    currentAdProvider = nullptr;
    adProviders.clear();
    for (const AdConfig& config : Config::AdConfigs)
    {
        std::unique_ptr<IAdProvider> provider = CreateAdProvider(config);
        if (!provider || provider->GetPriority() <= 0)
            continue;
        provider->Init();
        provider->OnCallback = Relay;
        adProviders.push_back(std::move(provider));
    }
}

void LoadAd()
{
    currentAdProvider = GetRandomProvider();
    if (currentAdProvider)
        currentAdProvider->Load();
    else
        Relay(AdWords::Loaded);
}

void ShowAd()
{
    if (currentAdProvider)
        return currentAdProvider->Show();
    // The client logic grants a reward only once the ad has closed.
    Relay(AdWords::Rewarded);
    Relay(AdWords::Closed);
}

IAdProvider* GetRandomProvider()
{
    if (adProviders.size() <= 1)
        return adProviders.empty() ? nullptr : adProviders.front().get();
    static std::minstd_rand random(std::random_device{}());
    return GetProviderOfDraw(std::uniform_int_distribution(0, HighestDraw)(random));
}

IAdProvider* GetProviderOfDraw(int draw)
{
    // Wide enough that the sum of priorities can't overflow. With priorities 30 and 70, draws 0 to
    // 30 fall on the first provider and 31 to 100 on the second; with 30 and 20, a draw of 51
    // falls on none.
    std::int64_t high = 0;
    for (const auto& provider : adProviders)
    {
        high += provider->GetPriority();
        if (draw <= high)
            return provider.get();
    }
    LogManager::Log("Provider Exception");
    return nullptr;
}

}
