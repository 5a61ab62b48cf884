/*
 * Owns the window, the QML engine and the shared state of all nodes, and does the work at the end
 * of each frame. `NodeOf` gives an item its state on first use and empties it when the item dies.
 * A control's signal passes through one mapper to the listeners in that state. `EndFrame` runs the
 * components, then deletes what was discarded, then parks the screens that nobody can see.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/NodeState.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalMapper>

#include <unordered_map>

// Qt's macro has to stand outside every namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(kit);
    Q_INIT_RESOURCE(sdk);
}

namespace Vantrel::Engine
{

namespace
{

Stage* current = nullptr;

std::unique_ptr<QQuickWindow> CreateWindow(QQmlEngine& qml, const std::string& title, const std::string& canvasName)
{
    // Must come first, for the window's QML is loaded from these resources.
    RegisterResources();
    qml.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/Vantrel/Kit/GameWindow.qml")));
    auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{"title", QString::fromStdString(title)}, {"canvasName", QString::fromStdString(canvasName)}}));
    if (!window)
        throw Error("The window cannot be built: " + component.errorString().toStdString());
    return std::unique_ptr<QQuickWindow>(window);
}

bool CoversCanvas(const QQuickItem* screen)
{
    // A hidden screen covers nothing, and one without the property counts as not covering.
    return screen->isVisible() && screen->property("coversCanvas").toBool();
}

}

// Members are destroyed from last to first. `resources` therefore outlives the rest, which matters
// for font data that Qt reads in place.
struct Stage::State
{
    std::vector<std::shared_ptr<const void>> resources;
    // Keyed by `QObject`, since that is what the `destroyed` signal passes.
    std::unordered_map<const QObject*, std::shared_ptr<Node::State>> nodes;
    std::vector<std::shared_ptr<Component>> components;
    // These pointers turn null when an item is deleted some other way, such as along with its
    // owner.
    std::vector<QPointer<QQuickItem>> discarded;
    QSignalMapper signalMapper;
    QQmlEngine qml;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    // Holds the covered screens. It belongs to no window, so what lies under it is not drawn.
    QQuickItem backstage;
    /// The owner of every instance of a template.
    QObject instances;
    bool hasNewcomers = false;
};

Stage::Stage(const std::string& title, const std::string& canvasName) : state(std::make_unique<State>())
{
    state->window = CreateWindow(state->qml, title, canvasName);
    state->canvas = state->window->property("canvas").value<QQuickItem*>();
    // Each listener is guarded separately, so one that throws does not keep the others from
    // running.
    QObject::connect(&state->signalMapper, &QSignalMapper::mappedObject, [this](QObject* control) {
        // A copy, for a listener may add another.
        const auto listeners = state->nodes.at(control)->listeners;
        for (const auto& listener : listeners)
            Log::Guard(listener);
    });
    // Set last, so a stage whose window could not be built is never handed out by `Get`.
    current = this;
}

Stage::~Stage()
{
    // A field that loses the focus as it goes would call back into a game that is no longer there.
    state->signalMapper.disconnect();
    state->components.clear();
    // The list is a copy, for each deletion removes a child from the original. `nodes` must still
    // exist here, as the `destroyed` handlers take their entries out of it.
    qDeleteAll(QObjectList(state->instances.children()));
    state->window.reset();
    current = nullptr;
}

Stage& Stage::Get()
{
    if (!current)
        throw Error("There is no window");
    return *current;
}

QQmlEngine& Stage::GetQmlEngine()
{
    return state->qml;
}

QQuickWindow& Stage::GetWindow()
{
    return *state->window;
}

Node Stage::GetCanvas()
{
    return NodeOf(*state->canvas);
}

std::vector<std::shared_ptr<Component>>& Stage::GetComponents()
{
    return state->components;
}

Node Stage::Adopt(QQuickItem& root)
{
    // This sets the owner, not the visual parent. `DeleteDiscarded` recognises instances by it.
    root.setParent(&state->instances);
    state->hasNewcomers = true;
    return NodeOf(root);
}

bool Stage::TakeNewcomers()
{
    return std::exchange(state->hasNewcomers, false);
}

void Stage::Keep(std::shared_ptr<const void> resource)
{
    state->resources.push_back(std::move(resource));
}

Node Stage::NodeOf(QQuickItem& item)
{
    std::shared_ptr<Node::State>& node = state->nodes[&item];
    if (!node)
    {
        node = std::make_shared<Node::State>(Node::State{.item = &item, .name = item.objectName().toStdString()});
        QObject::connect(&item, &QObject::destroyed, [this](const QObject* object) {
            // Handles may outlive the item; they keep this state with its name, so a later use can
            // still say which node is gone.
            const auto gone = std::move(state->nodes.extract(object).mapped());
            gone->item = nullptr;
            // A listener may hold a handle of its own node.
            gone->listeners.clear();
        });
    }
    return Node(node);
}

Node Stage::Missing(std::string name)
{
    // The state is not entered in `nodes`, and each call makes a new one, so two missing nodes are
    // not equal.
    return Node(std::make_shared<Node::State>(Node::State{.name = std::move(name)}));
}

std::string Stage::KindOf(const QQuickItem& item)
{
    return item.property("control").toString().toStdString();
}

std::vector<QQuickItem*> Stage::ChildrenOf(const QQuickItem& item) const
{
    // Parked screens come first because they lie beneath the others. Lookups thus still find them,
    // and `HideCoveredScreens` relies on this order.
    const QList<QQuickItem*> children =
        &item == state->canvas ? state->backstage.childItems() + item.childItems() : item.childItems();
    return {children.begin(), children.end()};
}

void Stage::BringToFront(QQuickItem& item)
{
    // A parked screen goes back to the canvas as its last child, which is the front. An item that
    // is already last is left alone, as it cannot be stacked after itself.
    if (item.parentItem() == &state->backstage)
        item.setParentItem(state->canvas);
    else if (item.parentItem() && item.parentItem()->childItems().constLast() != &item)
        item.stackAfter(item.parentItem()->childItems().constLast());
}

void Stage::RouteSignalOf(QQuickItem& control)
{
    state->signalMapper.setMapping(&control, &control);
    // Connected by name at run time, which also reaches a signal declared in QML.
    QObject::connect(&control, SIGNAL(activated()), &state->signalMapper, SLOT(map()));
}

void Stage::Discard(QQuickItem& item)
{
    // The item leaves the scene at once but is deleted only at the end of the frame, so a listener
    // that is running on it can finish.
    item.setParentItem(nullptr);
    state->discarded.emplace_back(&item);
}

void Stage::EndFrame()
{
    RunComponents();
    DeleteDiscarded();
    HideCoveredScreens();
}

void Stage::RunComponents()
{
    // By index, for a component may attach another, which then starts in this same frame.
    for (std::size_t i = 0; i < state->components.size(); ++i)
    {
        // Refers to the component itself, not to its slot, so it stays valid when the vector
        // grows.
        Component& component = *state->components[i];
        if (!component.sceneObject || !component.sceneObject.IsActive())
            continue;
        Log::Guard([&component] {
            // The flag is set before `OnStarted` runs, so a component that throws there is not
            // started again; its `OnFrame` is called from the next frame on.
            if (!std::exchange(component.started, true))
                component.OnStarted();
            component.OnFrame();
        });
    }
    std::erase_if(state->components, [](const auto& component) { return !component->sceneObject; });
}

void Stage::DeleteDiscarded()
{
    // Stops at each instance it finds; what lies below that one is searched when its own turn in
    // the queue comes.
    const std::function<void(QQuickItem&)> discardInstancesBelow = [&](QQuickItem& parent) {
        for (QQuickItem* child : parent.childItems())
        {
            if (child->parent() == &state->instances)
                state->discarded.emplace_back(child);
            else
                discardInstancesBelow(*child);
        }
    };
    // A row is only a visual child of its list and would outlive it, so the queue grows while it is walked. Owners go
    // first: a list that is gone does not lay itself out again for each row.
    for (std::size_t i = 0; i < state->discarded.size(); ++i)
    {
        if (QQuickItem* item = state->discarded[i])
        {
            discardInstancesBelow(*item);
            delete item;
        }
    }
    state->discarded.clear();
}

void Stage::HideCoveredScreens()
{
    QQuickItem& canvas = *state->canvas;
    QQuickItem& backstage = state->backstage;
    // Keeps screens that take their size from their parent at the size they have on the canvas.
    backstage.setSize(canvas.size());

    const std::vector<QQuickItem*> screens = ChildrenOf(canvas);
    const auto cover = std::find_if(screens.rbegin(), screens.rend(), CoversCanvas);
    // `base()` points one past the covering screen, hence the step back. With screens A, B and C
    // of which B covers, `firstSeen` is B and A gets parked. When nothing covers, every screen is
    // to be seen.
    const auto firstSeen = cover == screens.rend() ? screens.begin() : std::prev(cover.base());
    const auto firstOnStage = screens.begin() + backstage.childItems().size();

    // At most one of the two loops does anything. Going from the lowest screen up keeps their
    // order, as a new child is added last.
    for (auto screen = firstOnStage; screen < firstSeen; ++screen)
        (*screen)->setParentItem(&backstage);
    // Returning screens would land in front, so each is put just below the lowest one that stayed.
    // If A and B return under C, the result is A, B, C.
    for (auto screen = firstSeen; screen < firstOnStage; ++screen)
    {
        (*screen)->setParentItem(&canvas);
        if (firstOnStage != screens.end())
            (*screen)->stackBefore(*firstOnStage);
    }
}

}
