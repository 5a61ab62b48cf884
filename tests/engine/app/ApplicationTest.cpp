/*
 * Checks that an application closed with an animation still running does not stop the animations
 * of the next one in the same process. Each round opens a test window, puts an endlessly sliding
 * item on the canvas, runs frames in real time and looks whether the item has moved.
 */
#include "engine/app/Application.h"

#include "engine/scene/Stage.h"
#include "tests/support/TestWindow.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <gmock/gmock.h>

#include <thread>

namespace Vantrel::Engine
{

using namespace std::chrono_literals;

namespace
{

/// An item on the canvas that slides along for as long as it lives.
QQuickItem& AddSlidingItem()
{
    Stage& stage = Stage::Get();
    QQmlComponent component(&stage.GetQmlEngine());
    component.setData("import QtQuick\n"
                      "Item { NumberAnimation on x { loops: Animation.Infinite; from: 0; to: 1000; duration: 1000 } }",
                      {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    // In Qt Quick a parent item places an item but does not own it, so setting the parent below is
    // not enough.
    stage.Adopt(*item);
    item->setParentItem(&stage.GetCanvas().GetItem());
    return *item;
}

/// Runs frames for that much real time, which is what Qt's animations follow.
void RunFrames(Testing::TestWindow& window, std::chrono::milliseconds span)
{
    for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;)
    {
        window.Frame();
        std::this_thread::sleep_for(5ms);
    }
}

}

TEST(Application, OneThatClosesInTheMidstOfAnAnimationLeavesTheNextOneAnimating)
{
    // The first round has no predecessor; the later two begin after a window was closed in
    // mid-slide.
    for (int round = 0; round < 3; ++round)
    {
        Testing::TestWindow window;
        QQuickItem& item = AddSlidingItem();
        RunFrames(window, 100ms);
        // At 1000 units a second, 100 ms bring x to about 100, long before the loop returns it to
        // 0.
        EXPECT_GT(item.x(), 0) << "in round " << round;
        EXPECT_THAT(window.Troubles, testing::IsEmpty());
    }
}

}
