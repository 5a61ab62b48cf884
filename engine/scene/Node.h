#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QQuickItem;

namespace Vantrel::Engine
{

class Component;

/// A weak handle to a node of the scene, which is an item of a template that has an `objectName`. Items without one
/// (layouts, backgrounds, a control's insides) are transparent to lookups. Using a node that is gone or was never found
/// throws an error that names it. Main thread only.
class Node
{
public:
    Node() = default;

    /// True while the node exists and has not been destroyed.
    explicit operator bool() const;

    /// Whether both are handles of the same node.
    bool operator==(const Node&) const = default;

    const std::string& GetName() const;

    /// The child of that name, or the descendant at that path of names joined by "/".
    Node Find(std::string_view path) const;

    /// `Find` on this node and then on each of its descendants, depth first.
    Node Search(std::string_view path) const;

    void SetActive(bool active) const;

    /// True when the node and all its ancestors are active.
    bool IsActive() const;

    /// Makes the node the last child of `parent`; it keeps its local placement.
    void SetParent(const Node& parent) const;

    /// Draws the node in front of its siblings.
    void SetAsLastSibling() const;

    /// Moves the node up by that many canvas units.
    void Raise(double units) const;

    /// Takes the node off the scene. Its handles, and those of its descendants, stay usable until the frame ends, so a
    /// screen may close itself in the middle of a click. A node that is gone already is left alone.
    void Destroy() const;

    void DestroyChildren() const;

    /// The node as one of the controls of "engine/scene/Controls.h"; a missing one when it is no such control.
    template <typename Control>
    Control As() const
    {
        return Control{AsKind(Control::Kind)};
    }

    /// Attaches a new `T`, which lives as long as the node.
    template <typename T>
    T& AddComponent() const
    {
        return static_cast<T&>(Attach(std::make_shared<T>()));
    }

    /// The attached `T`, or null.
    template <typename T>
    T* GetComponent() const
    {
        return static_cast<T*>(
            FindComponent([](const Component& one) { return dynamic_cast<const T*>(&one) != nullptr; }));
    }

    /// The item behind the node, for the engine and its tools.
    QQuickItem& GetItem() const;

    struct State;

protected:
    State& GetState() const;

    /// Calls `listener` whenever the control signals; an exception from it is logged.
    void Listen(std::function<void()> listener) const;

private:
    friend class Stage;

    explicit Node(std::shared_ptr<State> state) : state(std::move(state)) {}

    Node AsKind(std::string_view kind) const;
    Component& Attach(std::shared_ptr<Component> component) const;
    Component* FindComponent(bool (*matches)(const Component&)) const;

    std::shared_ptr<State> state;
};

/// Behaviour on a node. The engine starts it before it is first drawn and then calls it in every frame in which the
/// node is active.
class Component
{
public:
    virtual ~Component() = default;

    const Node& GetSceneObject() const { return sceneObject; }

    virtual void OnStarted() {}
    virtual void OnFrame() {}

private:
    friend class Node;
    friend class Stage;

    Node sceneObject;
    bool started = false;
};

}
