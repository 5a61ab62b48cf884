/*
 * Wraps each ad network's SDK in the common provider interface, and picks the class by the name in
 * the broker's entry. Init sets up the network, Load creates a video with the listener that fits
 * it, and Show plays that video. The listener's words come back through the provider, which drops
 * the ad when it closes and then passes the word on to `OnCallback`.
 */
#include "host/ads/AdProviders.h"

#include "engine/core/Error.h"
#include "host/Config.h"
#include "host/ads/AdListeners.h"
#include "host/services/LogManager.h"

namespace Vantrel
{

namespace
{

namespace AdSdk = Engine::AdSdk;

// Copies what it needs from the entry, so that it doesn't depend on the list of configurations
// staying as it was.
class AdProvider : public IAdProvider
{
public:
    explicit AdProvider(const AdConfig& config)
        : appId(config.AppId), videoId(config.VideoId), priority(config.Priority)
    {}

    int GetPriority() const override { return priority; }

protected:
    const std::string appId;
    const std::string videoId;

private:
    const int priority;
};

/// A provider with an SDK behind it. Its ad lives from the load until it is closed.
class SdkAdProvider : public AdProvider
{
public:
    using AdProvider::AdProvider;

    void Show() override
    {
        // Also the case after an ad has closed: each showing needs a load of its own.
        if (!ad)
            throw Engine::Error("No ad is loaded");
        ad->Show();
    }

protected:
    std::optional<AdSdk::Failure> InitSdk(AdSdk::Network settings)
    {
        // Stored because every later video is created from it.
        network = std::move(settings);
        return AdSdk::Initialize(network);
    }

    template <typename Listener>
    void LoadVideo(AdSdk::Request request)
    {
        // Replaces any earlier ad. The callback captures `this`, so the provider must stay at its
        // address while the ad can still call back.
        ad.emplace(network, std::move(request), std::make_shared<Listener>([this](std::string_view word) {
                       // The ad is dropped before the word is passed on. A receiver that loads the
                       // next ad at once would otherwise have it removed on return.
                       if (word == AdWords::Closed)
                           ad.reset();
                       OnCallback(word);
                   }));
        // Comes after the ad is in place, so that a callback raised during the call already finds
        // it.
        ad->Load();
    }

private:
    AdSdk::Network network;
    std::optional<AdSdk::RewardedVideo> ad;
};

class CSJAdProvider : public SdkAdProvider
{
public:
    using SdkAdProvider::SdkAdProvider;

    void Init() override
    {
        using enum AdSdk::Permission;
        const std::optional<AdSdk::Failure> failure = InitSdk(
            {.AppId = appId, .Permissions = {WifiState, Location, InstalledApplications, PhoneState, ExternalStorage}});
        // A failure is logged and not thrown, so the provider still takes part in the draw.
        LogManager::Log(failure ? "CSJ:False," + failure->Message : "CSJ:True,");
    }

    void Load() override
    {
        LoadVideo<CSJRewardVideoAdListener>(
            {.PlacementId = videoId, .UserId = appId, .SupportsDeepLinks = true, .IsVertical = true});
    }
};

class GDTAdProvider : public SdkAdProvider
{
public:
    using SdkAdProvider::SdkAdProvider;

    void Init() override { InitSdk({.AppId = appId}); }
    void Load() override { LoadVideo<GDTRewardVideoAdListener>({.PlacementId = videoId, .IsMuted = true}); }
};

class ToBidAdProvider : public SdkAdProvider
{
public:
    using SdkAdProvider::SdkAdProvider;

    void Init() override { InitSdk({.AppId = appId, .DebugOutput = true}); }

    void Load() override
    {
        // The user id is read at each load, not kept from construction.
        LoadVideo<ToBidRewardVideoAdListener>({.PlacementId = videoId, .UserId = Config::ToBidUserId});
    }
};

/// Inactive: it never calls back, so the client logic's load time-out ends its flows.
class AdMobAdProvider : public AdProvider
{
public:
    using AdProvider::AdProvider;

    void Show() override {}
    void Init() override {}
    void Load() override {}
};

}

// Names must match exactly, including case. An unknown one gives null, which Ad::Init skips, so
// the broker may list networks that this host doesn't have.
std::unique_ptr<IAdProvider> CreateAdProvider(const AdConfig& config)
{
    if (config.Name == "CSJ")
        return std::make_unique<CSJAdProvider>(config);
    if (config.Name == "GDT")
        return std::make_unique<GDTAdProvider>(config);
    if (config.Name == "ToBid")
        return std::make_unique<ToBidAdProvider>(config);
    if (config.Name == "ADMOB")
        return std::make_unique<AdMobAdProvider>(config);
    return nullptr;
}

}
