/*
 * Finds named items in the Qt Quick scene, describes them and sends them pointer and key events
 * through the window. Collect walks a screen and builds the paths, Find narrows them to those that
 * match, and Get picks one by index. Click builds on Get: it lays the window out, scrolls the item
 * into view and looks for a point where a press would really reach it. Type is a Click followed by
 * keys. The item pointers belong to the scene and are looked up afresh for each action.
 */
#include "tools/drive/Pilot.h"

#include "engine/core/Error.h"
#include "engine/scene/Controls.h"
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Vantrel::Pilot
{

namespace
{

using Engine::Error;
using Engine::Stage;

struct Found
{
    QQuickItem* item;
    std::string path;
};

// Walks the tree depth first, a parent before its children. An item without a name adds nothing to
// the path but its children are still visited, so a named item "A" holding an unnamed one that
// holds "B" gives "A" and "A/B". A hidden item ends the walk for its whole branch.
void Collect(QQuickItem& item, std::string path, std::vector<Found>& nodes)
{
    if (!item.isVisible())
        return;
    if (!item.objectName().isEmpty())
    {
        path += (path.empty() ? "" : "/") + item.objectName().toStdString();
        nodes.push_back({&item, path});
    }
    for (QQuickItem* child : item.childItems())
        Collect(*child, path, nodes);
}

std::vector<QQuickItem*> GetScreens()
{
    return Stage::Get().ChildrenOf(Stage::Get().GetCanvas().GetItem());
}

// Goes from the last screen back to the first and stops at the first screen with a match, so a
// node on a screen further back is not found while one in front matches.
std::vector<Found> Find(const std::string& path)
{
    std::vector<Found> nodes;
    for (auto screens = GetScreens(); nodes.empty() && !screens.empty(); screens.pop_back())
    {
        Collect(*screens.back(), "", nodes);
        // The slash put before both sides makes only whole names match: "Buy" fits "Shop/Buy" and
        // "Buy", but not "Shop/ReBuy".
        std::erase_if(nodes, [&](const Found& node) { return !('/' + node.path).ends_with('/' + path); });
    }
    return nodes;
}

// The index counts from 0 among the matches of Find, in the order of the walk. An index outside
// them throws.
QQuickItem& Get(const std::string& path, int index)
{
    const std::vector<Found> nodes = Find(path);
    if (index < 0 || index >= std::ssize(nodes))
        throw Error("No node " + path + (index == 0 ? "" : " number " + std::to_string(index)));
    return *nodes[static_cast<std::size_t>(index)].item;
}

std::vector<NodeInfo> Describe(const std::vector<Found>& nodes)
{
    std::vector<NodeInfo> infos;
    for (const auto& [item, path] : nodes)
    {
        // The reference holds only until the next item is added, since the vector may then move
        // its contents.
        NodeInfo& info = infos.emplace_back(NodeInfo{.Path = path, .Control = Stage::KindOf(*item)});
        const Engine::Node node = Stage::Get().NodeOf(*item);
        if (info.Control == Engine::Text::Kind)
            info.Text = node.As<Engine::Text>().GetText();
        else if (info.Control == Engine::InputField::Kind)
            info.Text = node.As<Engine::InputField>().GetText();
    }
    return infos;
}

/// Lays out what has changed since the last drawing, innermost first.
void Polish(QQuickItem& item)
{
    if (!item.isVisible())
        return;
    for (QQuickItem* child : item.childItems())
        Polish(*child);
    item.ensurePolished();
}

void LayOut()
{
    // Wrapped text and the boxes around it settle on each other's size in turns.
    for (int turn = 0; turn < 3; ++turn)
        Polish(*Stage::Get().GetWindow().contentItem());
}

// Climbs through all parents, so nested scroll areas are each moved. The box is measured anew for
// each area, after the inner ones have shifted.
void ScrollIntoView(QQuickItem& item)
{
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem())
    {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        // The shift is the smallest that shows the item. In a view 100 high, a box from 120 to 150
        // gives min(120, 50) = 50, one from -30 to 0 gives -30, and one from 20 to 50 gives 0. For
        // a box taller than the view the top wins: 10 to 200 gives 10.
        const double shift = std::min(box.top(), std::max(box.bottom() - view->height(), 0.0));
        view->setProperty("contentY", view->property("contentY").toDouble() + shift);
    }
}

/// The item that a press at that point of the window goes to; `target` when nothing in front of that takes it.
QQuickItem* GetReceiver(QQuickItem& item, QPointF point, const QQuickItem& target)
{
    const bool isInside = item.contains(item.mapFromScene(point));
    // A clipping item hides its children outside its bounds, so the whole branch is skipped.
    // Without clipping, children may stick out and are still tried.
    if (!item.isVisible() || (item.clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Sorted by z and then walked backwards, the frontmost child is asked first. The stable sort
    // keeps siblings of equal z in their own order, where the later one lies in front.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* receiver = GetReceiver(**child, point, target))
            return receiver;
    // Text accepts the left button in Qt Quick, but is passed over here so that a label does not
    // hide the control behind it.
    const bool takesPresses = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
    return isInside && (takesPresses || &item == &target) ? &item : nullptr;
}

/// Whether a press that goes to `receiver` is one on `item`, or on the control that `item` is the label of.
bool Reaches(const QQuickItem& receiver, const QQuickItem& item)
{
    // Covers a label whose press is taken by a sibling: if the receiver's parent is a control and
    // the label lies anywhere within that control, the press counts as one on the label.
    const QQuickItem* control = receiver.parentItem();
    return &receiver == &item || item.isAncestorOf(&receiver) ||
           (control && !Stage::KindOf(*control).empty() && control->isAncestorOf(&item));
}

/// A point of the window at which the item is in the open: its middle, else a spot near its top.
QPointF GetOpenPoint(QQuickItem& item, const std::string& path)
{
    if (item.window())
    {
        // The second point, 8 below the top edge, helps when something lies over the middle only.
        // An item that is in no window ends in the same error as a covered one.
        for (const QPointF local : {item.boundingRect().center(), QPointF(item.width() / 2, 8)})
        {
            const QPointF point = item.mapToScene(local);
            const QQuickItem* receiver = GetReceiver(*item.window()->contentItem(), point, item);
            if (receiver && Reaches(*receiver, item))
                return point;
        }
    }
    throw Error("The node " + path + " is covered");
}

void Send(QEvent&& event)
{
    // The event is handled before sendEvent returns, so a temporary is enough and its effects are
    // there for the next step.
    QCoreApplication::sendEvent(&Stage::Get().GetWindow(), &event);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
{
    Send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    Send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

}

void TakeWindow()
{
    QQuickWindow& window = Stage::Get().GetWindow();
    window.resize(540, 960);
    window.requestActivate();
    // Lets Qt handle the resize and the activation that are pending before the first command.
    QCoreApplication::processEvents();
}

void CloseWindow()
{
    Stage::Get().GetWindow().close();
}

std::vector<NodeInfo> GetNodes()
{
    std::vector<Found> nodes;
    for (QQuickItem* screen : GetScreens())
        Collect(*screen, "", nodes);
    return Describe(nodes);
}

std::vector<NodeInfo> FindNodes(const std::string& path)
{
    return Describe(Find(path));
}

void Click(const std::string& path, int index)
{
    QQuickItem& item = Get(path, index);
    if (!item.isEnabled())
        throw Error("The node " + path + " is disabled");
    // Layout comes before scrolling and scrolling before the search for a point, because each
    // relies on the positions that the step before it leaves.
    LayOut();
    ScrollIntoView(item);
    const QPointF point = GetOpenPoint(item, path);
    const QPointF global = Stage::Get().GetWindow().mapToGlobal(point);
    Send(QMouseEvent(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton, Qt::LeftButton, {}));
    // The item is not touched after the press, whose handlers may have removed it. No button is
    // held any more at the release, hence the empty set.
    Send(QMouseEvent(QEvent::MouseButtonRelease, point, point, global, Qt::LeftButton, {}, {}));
}

void Type(const std::string& path, const std::string& text, int index)
{
    // Checked before the click, so a wrong node is not pressed by mistake.
    if (Stage::KindOf(Get(path, index)) != Engine::InputField::Kind)
        throw Error("The node " + path + " is no field");
    Click(path, index);
    // Selects all and deletes it, so the new text replaces the old instead of joining it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    // Goes by code point, not by UTF-16 unit, so a character outside the basic plane arrives whole
    // in one key event. The text of the event carries the character; the key code does not.
    for (const char32_t character : QString::fromStdString(text).toStdU32String())
        Press(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    // Taking the focus away is what ends the editing.
    if (QQuickItem* input = Stage::Get().GetWindow().activeFocusItem())
        input->setFocus(false);
}

void Draw()
{
    // Grabbing renders the window at once; the picture itself is dropped.
    Stage::Get().GetWindow().grabWindow();
}

void Shot(const std::string& file)
{
    if (!Stage::Get().GetWindow().grabWindow().save(QString::fromStdString(file), "PNG"))
        throw Error("Cannot write " + file);
}

}
