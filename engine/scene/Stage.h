#pragma once

#include "engine/scene/Node.h"

#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace Vantrel::Engine
{

/// The scene behind the node handles: the window, its canvas and the QML engine. The `Application` owns it; the rest of
/// the engine and its tools reach it through `Get`.
///
/// Screens that an opaque screen covers wait backstage, outside the window, where they are updated but cost no drawing.
/// They still count as children of the canvas.
class Stage
{
public:
    Stage(const std::string& title, const std::string& canvasName);
    ~Stage();

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Get();

    QQmlEngine& GetQmlEngine();
    QQuickWindow& GetWindow();
    Node GetCanvas();
    std::vector<std::shared_ptr<Component>>& GetComponents();

    /// Takes over a new instance of a template.
    Node Adopt(QQuickItem& root);

    /// Whether there has been a new instance since the last call.
    bool TakeNewcomers();

    /// Keeps something alive for as long as the QML engine may read it.
    void Keep(std::shared_ptr<const void> resource);

    Node NodeOf(QQuickItem& item);
    static Node Missing(std::string name);

    /// Which control of the kit the item is; empty for any other item.
    static std::string KindOf(const QQuickItem& item);

    /// The children in drawing order.
    std::vector<QQuickItem*> ChildrenOf(const QQuickItem& item) const;

    void BringToFront(QQuickItem& item);

    /// Passes the `activated` signal of a control to the listeners of its node.
    void RouteSignalOf(QQuickItem& control);

    /// Takes the item off the scene now and deletes it when the frame ends.
    void Discard(QQuickItem& item);

    /// Runs the components, deletes what was discarded, and moves screens backstage and back.
    void EndFrame();

private:
    struct State;

    void RunComponents();
    void DeleteDiscarded();
    void HideCoveredScreens();

    std::unique_ptr<State> state;
};

}
