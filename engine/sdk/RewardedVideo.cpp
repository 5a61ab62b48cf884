/*
 * Simulates a rewarded ad. `Load` checks the settings and reports at once; `Show` puts a panel on
 * the canvas, whose `Playback` component counts down by the steady clock and makes the later
 * callbacks. Since a callback may destroy the ad, `Load` and `Show` hold the listener themselves
 * and touch no member after calling it.
 */
#include "engine/sdk/RewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/scene/Controls.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"

#include <fmt/core.h>

namespace Vantrel::Engine::AdSdk
{

namespace
{

/// Plays the countdown on the panel.
class Playback : public Component
{
public:
    void Begin(std::shared_ptr<Listener> playListener)
    {
        listener = std::move(playListener);
        Find<Button>("ButtonSkip").OnClick([this] { Close(); });
        Find<Button>("ButtonClose").OnClick([this] { Close(); });
        Find<Button>("ButtonVideo").OnClick([this] { listener->OnClicked(); });
        // Fills in the bar and the seconds now instead of at the next frame.
        OnFrame();
    }

    void OnFrame() override
    {
        if (completed)
            return;
        const auto played = Clock::Steady() - start;
        // After 1.25 of 5 seconds the bar stands at 0.25. The last frame may give slightly more
        // than 1.
        Find<Image>("ImageProcess").SetFillAmount(std::chrono::duration<double>(played) / RewardedVideo::Length);
        // Rounded up, so 3.8 seconds left show as 4, and 0 is not reached before the full length
        // has passed.
        const auto left = std::chrono::ceil<std::chrono::seconds>(RewardedVideo::Length - played);
        if (left.count() > 0)
            return Find<Text>("TextSeconds").SetText(std::to_string(left.count()));

        // Set before the callbacks, so that later frames return early and closing no longer counts
        // as skipping.
        completed = true;
        Find<Text>("TextSeconds").SetActive(false);
        Find<Text>("TextRewarded").SetActive(true);
        Find<Button>("ButtonSkip").SetActive(false);
        Find<Button>("ButtonClose").SetActive(true);
        listener->OnVideoCompleted();
        listener->OnRewarded();
    }

private:
    template <typename Control>
    Control Find(std::string_view name) const
    {
        return GetSceneObject().Search(name).As<Control>();
    }

    void Close()
    {
        // The panel is taken away before the listener hears of it. Closing early reports skipped
        // and closed, closing after the end just closed.
        GetSceneObject().Destroy();
        if (!completed)
            listener->OnSkipped();
        listener->OnClosed();
    }

    const Clock::SteadyTime start = Clock::Steady();
    std::shared_ptr<Listener> listener;
    bool completed = false;
};

}

std::optional<Failure> Initialize(const Network& network)
{
    if (network.AppId.empty())
        return Failure{1, "No application id"};
    return std::nullopt;
}

RewardedVideo::RewardedVideo(Network network, Request request, std::shared_ptr<Listener> listener)
    : network(std::move(network)), request(std::move(request)), listener(std::move(listener))
{}

RewardedVideo::~RewardedVideo()
{
    panel.Destroy();
}

void RewardedVideo::Load()
{
    if (network.DebugOutput)
        Log::Write(Log::Kind::Info, "Loading a rewarded video for " + request.PlacementId);
    const std::shared_ptr<Listener> kept = listener;
    if (const std::optional<Failure> failure = Initialize(network))
        kept->OnLoadError(*failure);
    else if (request.PlacementId.empty())
        kept->OnLoadError({2, "No placement id"});
    else
        kept->OnLoaded();
}

void RewardedVideo::Show()
{
    const std::shared_ptr<Listener> kept = listener;
    // A second call replaces the panel of the first, and the countdown starts anew with the new
    // component.
    panel.Destroy();
    try
    {
        panel = Template::LoadPackaged("sdk/RewardedVideo").Instantiate();
        panel.SetParent(Stage::Get().GetCanvas());
        panel.AddComponent<Playback>().Begin(listener);
    }
    catch (const std::exception& error)
    {
        // Removes a panel that was made but could not be set up, for instance because a control
        // was not found.
        panel.Destroy();
        return kept->OnVideoError({3, error.what()});
    }
    kept->OnShown(fmt::format("app {}, placement {}", network.AppId, request.PlacementId));
}

}
