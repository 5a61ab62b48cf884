#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

/// Named events, from the server-message handlers to the open screens. Main thread only.
namespace Vantrel::MessageCenter
{

/// A callback with an identity: copies of one listener are equal, and no others are.
class Listener
{
public:
    template <std::invocable<const std::any&> Callback>
        requires(!std::same_as<Callback, Listener>)
    Listener(Callback callback) : handler(std::make_shared<const Handler>(std::move(callback)))
    {}

    void operator()(const std::any& obj) const { (*handler)(obj); }
    bool operator==(const Listener&) const = default;

private:
    using Handler = std::function<void(const std::any&)>;

    std::shared_ptr<const Handler> handler;
};

/// Appends a listener, and returns it for `RemoveMsgListener`. One that is added twice runs twice.
Listener AddMsgListener(std::string_view messageType, Listener handler);

/// Removes the last-added occurrence of a listener, if there is one.
void RemoveMsgListener(std::string_view messageType, const Listener& handler);

void ClearMsgListener(std::string_view messageType);
void ClearALLMsgListener();

/// Calls the listeners that are present now, in the order added. One that throws stops those after it, and the
/// exception reaches the sender.
void SendMessage(std::string_view messageType, const std::any& obj = {});

}
