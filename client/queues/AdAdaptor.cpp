/*
 * Drives one rewarded-video flow as a state machine whose state is `status`. `ShowAd` arms it, and
 * `ProcessAd`, called repeatedly, makes the UI and ad calls that the current state asks for.
 * `AdCallback` may run on another thread, so it touches just the two atomics and leaves the rest
 * to the next step. `EndFlow` closes a flow with a grant or a warning.
 */
#include "client/queues/AdAdaptor.h"

#include "client/Constant.h"
#include "client/Global.h"
#include "client/queues/AnalysisAdaptor.h"
#include "client/queues/PopupMessageManager.h"
#include "data/player/Player.h"
#include "host/ads/Ad.h"
#include "host/services/Utility.h"
#include "host/ui/UIManager.h"

#include <atomic>

namespace Vantrel::Client::AdAdaptor
{

namespace
{

enum class AdStatusType
{
    None,
    StartLoading,
    Loading,
    Ready,
    Displaying,
    Error,
    Closed,
};

/// In milliseconds.
constexpr std::int64_t AdTimeout = 15000;

std::atomic<AdStatusType> status = AdStatusType::None;
std::atomic<bool> rewarded = false;
/// When the loading began.
std::int64_t timestamp = 0;
/// The videos closed early since the last grant.
int failedTimes = 0;

/// Ends with the module, so that the host keeps no callback into code that is gone.
struct Subscription
{
    Subscription() { Ad::OnCallback = AdCallback; }
    ~Subscription() { Ad::OnCallback = nullptr; }
};

void RequestAd()
{
    failedTimes = 0;
    // A copy, because the action may replace itself.
    if (const std::function<void()> grant = OnRewarded)
        grant();
}

void EndFlow(bool earned)
{
    // Reset before the grant, so that an `OnRewarded` action that calls `ShowAd` starts a new flow
    // instead of having it wiped here.
    status = AdStatusType::None;
    UIManager::HideLoadingUI();
    if (earned)
        return RequestAd();
    ++failedTimes;
    PopupMessageManager::AddWarning(Constant::FaiedAd);
}

}

bool IsAdFree()
{
    const Data::Player& player = Global::GetPlayer();
    return player.HasConsumableVip(Global::GetRealTimestamp(player.OfflineTimestamp));
}

void ShowAd()
{
    // Subscribes on the first call; later calls reuse the same object.
    static const Subscription subscription;
    AnalysisAdaptor::AddEvent(AnalysisType::WatchAd);
    rewarded = false;
    status = AdStatusType::StartLoading;
}

void ProcessAd()
{
    switch (status.load(std::memory_order_acquire))
    {
    case AdStatusType::None:
    case AdStatusType::Displaying:
        break;
    case AdStatusType::StartLoading:
        UIManager::ShowLoadingUI();
        // Set before `LoadAd`, because `AdCallback` accepts the loaded word in this state alone.
        status = AdStatusType::Loading;
        timestamp = Utility::GetTimestamp();
        Ad::LoadAd();
        break;
    case AdStatusType::Loading:
        if (Utility::GetTimestamp() - timestamp > AdTimeout)
            EndFlow(true);
        break;
    case AdStatusType::Error:
        EndFlow(true);
        break;
    case AdStatusType::Ready:
        UIManager::HideLoadingUI();
        // Set before the ad is shown, so that a quick closed word is not overwritten.
        status = AdStatusType::Displaying;
        Ad::ShowAd();
        break;
    case AdStatusType::Closed:
        // The first unrewarded close finds `failedTimes` at 0, warns and makes it 1; the next
        // finds 1, grants and resets it.
        EndFlow(rewarded || failedTimes >= 1);
        break;
    }
}

void AdCallback(std::string_view eventName)
{
    if (eventName == AdWords::Rewarded)
        rewarded = true;
    else if (eventName == AdWords::Loaded)
    {
        AdStatusType loading = AdStatusType::Loading;
        // Moves on from `Loading` alone: an ad that loads after the timeout has granted finds
        // `None` and is not shown.
        status.compare_exchange_strong(loading, AdStatusType::Ready);
    }
    else if (eventName == AdWords::FailedToLoad)
        status = AdStatusType::Error;
    else if (eventName == AdWords::Closed)
        status = AdStatusType::Closed;
    else if (eventName == "onStarted")
        status = AdStatusType::Displaying;
}

}
