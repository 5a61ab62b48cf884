/*
 * Implements the node handles on top of Qt items. Handles of one node share a `State`, whose
 * `item` becomes null when the Qt item dies; `GetState` checks this for the other methods and
 * throws. Lookups walk the children that `Stage::ChildrenOf` reports, while stacking, deletion,
 * signals and components are handed to the stage.
 */
#include "engine/scene/Node.h"

#include "engine/core/Error.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Stage.h"

#include <QQuickItem>

#include <cmath>

namespace Vantrel::Engine
{

namespace
{

/// The first result that `visit` gives for a child node of `parent`, looking through the items that have no name.
template <typename Visit>
QQuickItem* FirstOfChildNodes(const QQuickItem& parent, const Visit& visit)
{
    // The children of a nameless item are visited in its place. A null result from `visit` moves
    // the walk on to the next child.
    for (QQuickItem* child : Stage::Get().ChildrenOf(parent))
        if (QQuickItem* found = child->objectName().isEmpty() ? FirstOfChildNodes(*child, visit) : visit(*child))
            return found;
    return nullptr;
}

QQuickItem* FindItem(const QQuickItem& parent, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const QUtf8StringView name(path.substr(0, slash));
    return FirstOfChildNodes(parent, [&](QQuickItem& child) -> QQuickItem* {
        if (!QAnyStringView::equal(child.objectName(), name))
            return nullptr;
        // For "Viewport/Content" this looks for "Content" below "Viewport". If that fails, a later
        // sibling also called "Viewport" is tried.
        return slash == std::string_view::npos ? &child : FindItem(child, path.substr(slash + 1));
    });
}

QQuickItem* SearchItem(const QQuickItem& parent, std::string_view path)
{
    // The whole path is tried from this node before any descendant, so a direct match wins over a
    // deeper one.
    if (QQuickItem* found = FindItem(parent, path))
        return found;
    return FirstOfChildNodes(parent, [&](QQuickItem& child) { return SearchItem(child, path); });
}

Node NodeOrMissing(QQuickItem* item, std::string_view name)
{
    return item ? Stage::Get().NodeOf(*item) : Stage::Missing(std::string(name));
}

}

Node::operator bool() const
{
    // A destroyed node keeps its item until the frame ends, so this can be false while `GetItem`
    // still works.
    return state && state->item && !state->destroyed;
}

const std::string& Node::GetName() const
{
    static const std::string none;
    return state ? state->name : none;
}

Node Node::Find(std::string_view path) const
{
    return NodeOrMissing(FindItem(GetItem(), path), path);
}

Node Node::Search(std::string_view path) const
{
    return NodeOrMissing(SearchItem(GetItem(), path), path);
}

void Node::SetActive(bool active) const
{
    GetItem().setVisible(active);
}

bool Node::IsActive() const
{
    return GetItem().isVisible();
}

void Node::SetParent(const Node& parent) const
{
    // A destroyed node is already queued for deletion; a new parent would put it back on the scene
    // until then.
    if (!GetState().destroyed)
        GetItem().setParentItem(&parent.GetItem());
}

void Node::SetAsLastSibling() const
{
    Stage::Get().BringToFront(GetItem());
}

void Node::Raise(double units) const
{
    // Whole units only: a slow drift would otherwise repaint every frame for a move that nobody sees.
    double& rise = GetState().rise;
    double whole = 0;
    // With 0.7 left over, raising by 0.6 gives 1.3: the item moves 1 unit and 0.3 is kept. Y grows
    // downwards, hence the subtraction below.
    rise = std::modf(rise + units, &whole);
    GetItem().setY(GetItem().y() - whole);
}

void Node::Destroy() const
{
    if (!*this)
        return;
    state->destroyed = true;
    Stage::Get().Discard(*state->item);
}

void Node::DestroyChildren() const
{
    // The visitor returns null so that the walk reaches every child. `ChildrenOf` returns a copy,
    // so children may leave during it.
    FirstOfChildNodes(GetItem(), [](QQuickItem& child) -> QQuickItem* {
        Stage::Get().NodeOf(child).Destroy();
        return nullptr;
    });
}

QQuickItem& Node::GetItem() const
{
    return *GetState().item;
}

Node::State& Node::GetState() const
{
    // `destroyed` is not checked, since handles must work until the frame ends.
    if (!state || !state->item)
        throw Error("Missing node \"" + GetName() + '"');
    return *state;
}

void Node::Listen(std::function<void()> listener) const
{
    auto& listeners = GetState().listeners;
    // The signal is routed once per node; a second route would run the listeners twice for one
    // signal.
    if (listeners.empty())
        Stage::Get().RouteSignalOf(GetItem());
    listeners.push_back(std::move(listener));
}

Node Node::AsKind(std::string_view kind) const
{
    // A missing node passes unchanged, so the later error names the lookup that failed.
    if (!state || !state->item || Stage::KindOf(*state->item) == kind)
        return *this;
    return Stage::Missing(state->name + " (" + std::string(kind) + ')');
}

Component& Node::Attach(std::shared_ptr<Component> component) const
{
    // Set only after construction, so a component cannot use its node in its constructor, but can
    // in `OnStarted`.
    component->sceneObject = Stage::Get().NodeOf(GetItem());
    return *Stage::Get().GetComponents().emplace_back(std::move(component));
}

Component* Node::FindComponent(bool (*matches)(const Component&)) const
{
    for (const auto& component : Stage::Get().GetComponents())
        if (component->sceneObject.state.get() == &GetState() && matches(*component))
            return component.get();
    return nullptr;
}

}
