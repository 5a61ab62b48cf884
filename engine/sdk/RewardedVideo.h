#pragma once

#include "engine/scene/Node.h"

#include <chrono>
#include <optional>
#include <vector>

/// The stand-in for the ad networks' SDKs. It takes their settings and makes their callbacks, but in place of a video
/// it shows a panel that counts down, and it uses none of the permissions. Main thread only, the callbacks too.
namespace Vantrel::Engine::AdSdk
{

enum class Permission
{
    WifiState,
    Location,
    InstalledApplications,
    PhoneState,
    ExternalStorage,
};

/// An application's set-up with one ad network.
struct Network
{
    std::string AppId;
    std::vector<Permission> Permissions;
    bool DebugOutput = false;
};

struct Request
{
    std::string PlacementId;
    std::string UserId;
    bool SupportsDeepLinks = false;
    bool IsVertical = false;
    bool IsMuted = false;
};

struct Failure
{
    int Code = 0;
    std::string Message;
};

/// Why the network cannot be used; nothing when it can.
std::optional<Failure> Initialize(const Network& network);

/// A video that plays to its end reports shown, completed, rewarded and closed; one that is left early shown, skipped
/// and closed.
class Listener
{
public:
    virtual ~Listener() = default;

    virtual void OnLoaded() {}
    virtual void OnLoadError(const Failure&) {}
    virtual void OnShown(const std::string& /*information*/) {}
    virtual void OnClicked() {}
    virtual void OnVideoError(const Failure&) {}
    virtual void OnVideoCompleted() {}
    virtual void OnRewarded() {}
    virtual void OnSkipped() {}
    virtual void OnClosed() {}
};

/// One ad. A callback may destroy it.
class RewardedVideo
{
public:
    static constexpr std::chrono::seconds Length{5};

    RewardedVideo(Network network, Request request, std::shared_ptr<Listener> listener);
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    /// Takes the panel away, without a callback.
    ~RewardedVideo();

    /// Fails without an application id or a placement id.
    void Load();

    /// Covers the game with the panel.
    void Show();

private:
    Network network;
    Request request;
    std::shared_ptr<Listener> listener;
    Node panel;
};

}
