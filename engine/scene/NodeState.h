#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine
{

/// What all the handles of one node share.
struct Node::State
{
    /// Null when the node is gone or was never found.
    QQuickItem* item = nullptr;
    std::string name;
    bool destroyed = false;
    std::vector<std::function<void()>> listeners;
    /// A label's text as the game set it, markup included.
    std::optional<std::string> text;
    /// What the label showed before that.
    std::string templateText;
    /// How far `Raise` has gone beyond the whole units that the item has moved.
    double rise = 0;
};

}
