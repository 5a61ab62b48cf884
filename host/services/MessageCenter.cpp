#include "host/services/MessageCenter.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::MessageCenter
{

namespace
{

// Never destroyed: a screen that outlives `main` still removes its listeners.
auto& MessagePool = *new std::map<std::string, std::vector<Listener>, std::less<>>;

}

Listener AddMsgListener(std::string_view messageType, Listener handler)
{
    return MessagePool[std::string(messageType)].emplace_back(std::move(handler));
}

void RemoveMsgListener(std::string_view messageType, const Listener& handler)
{
    const auto entry = MessagePool.find(messageType);
    if (entry == MessagePool.end())
        return;
    std::vector<Listener>& listeners = entry->second;
    const auto last = std::find(listeners.rbegin(), listeners.rend(), handler);
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
}

void ClearMsgListener(std::string_view messageType)
{
    // Taken out before it is destroyed, since what a listener holds may remove other listeners as it goes.
    const auto removed = MessagePool.extract(std::string(messageType));
}

void ClearALLMsgListener()
{
    while (!MessagePool.empty())
        ClearMsgListener(MessagePool.begin()->first);
}

void SendMessage(std::string_view messageType, const std::any& obj)
{
    const auto entry = MessagePool.find(messageType);
    if (entry == MessagePool.end())
        return;
    for (const Listener& listener : std::vector(entry->second))
        listener(obj);
}

}
