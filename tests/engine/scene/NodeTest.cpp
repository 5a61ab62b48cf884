/*
 * Checks how nodes are searched, covered, clicked and destroyed, with controls of the kit in a
 * test window. Add makes a control from its packaged template and hangs it under a parent, and
 * Pilot clicks and types by name as a player would. Destroying and covering take full effect only
 * with window.Frame(). After each test the window must have recorded no troubles.
 */
#include "engine/core/Error.h"
#include "engine/scene/Controls.h"
#include "engine/scene/Template.h"
#include "tests/support/TestWindow.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace Vantrel::Engine
{

using testing::HasSubstr;
using testing::ThrowsMessage;

class NodeTest : public testing::Test
{
protected:
    /// A control of the kit, under `parent`.
    static Node Add(const std::string& control, const Node& parent = Canvas::Named("ResizableCanvas"))
    {
        Node node = Template::LoadPackaged("Vantrel/Kit/" + control).Instantiate();
        node.SetParent(parent);
        return node;
    }

    void TearDown() override { EXPECT_THAT(window.Troubles, testing::IsEmpty()); }

    // Has to exist before Add is called, since the default parent is looked up among its canvases.
    Testing::TestWindow window;
};

TEST_F(NodeTest, ASearchLooksThroughUnnamedItemsAndPrefersADirectChild)
{
    const Node page = Add("Page");
    const Text title = page.Search("Header/TextName").As<Text>();
    EXPECT_TRUE(title);
    // Find does not reach into the named Header, while the path given to Search leads through it.
    EXPECT_FALSE(page.Find("TextName"));
    EXPECT_EQ(page.Search("Text").As<Text>().GetText(), "返回");

    // The text of a new button is moved directly under the page. The search now returns its empty
    // text instead of the deeper 返回.
    Add("Button", page).Find("Text").SetParent(page);
    EXPECT_EQ(page.Search("Text").As<Text>().GetText(), "");
}

TEST_F(NodeTest, ANodeThatIsMissingOrGoneOrAnotherControlThrowsWithItsName)
{
    const Node page = Add("Page");
    const Node row = Add("Button", page);
    EXPECT_THAT([&] { page.Search("Nowhere").SetActive(true); }, ThrowsMessage<Error>(HasSubstr("\"Nowhere\"")));
    // ButtonReturn exists but is no Text, so the message has to name both the node and the control
    // asked for.
    EXPECT_THAT([&] { page.Search("ButtonReturn").As<Text>().SetText(""); },
                ThrowsMessage<Error>(HasSubstr("ButtonReturn (Text)")));

    // The page's own handle turns false at once, while the row under it stays usable until the
    // frame ends.
    page.Destroy();
    EXPECT_FALSE(page);
    EXPECT_NO_THROW(row.SetActive(false)) << "handles last until the frame ends";
    window.Frame();
    EXPECT_THAT([&] { row.SetActive(true); }, ThrowsMessage<Error>(HasSubstr("\"Button\"")));
}

TEST_F(NodeTest, ACoveredPageLeavesTheWindowAndComesBackInItsPlace)
{
    const Node back = Add("Page");
    Add("Dialog");
    const Node front = Add("Backdrop");
    int clicks = 0;
    back.Search("ButtonReturn").As<Button>().OnClick([&] { ++clicks; });
    window.Frame();
    // Covered is not the same as inactive: the page is out of the window and cannot be clicked,
    // yet IsActive stays true.
    EXPECT_EQ(back.GetItem().window(), nullptr);
    EXPECT_TRUE(back.IsActive());
    EXPECT_THROW(Pilot::Click("ButtonReturn"), Error);

    front.Destroy();
    window.Frame();
    EXPECT_THROW(Pilot::Click("ButtonReturn"), Error) << "the dialog still lies over it";
    // Puts the page above the dialog, and only then does the click arrive.
    back.SetAsLastSibling();
    Pilot::Click("ButtonReturn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(NodeTest, TabsUnderOneParentSwitchEachOtherOff)
{
    const Node bar = Add("TabBar");
    bar.GetItem().setWidth(200);
    const Toggle first = Add("Tab", bar).As<Toggle>();
    const Toggle second = Add("Tab", bar).As<Toggle>();
    std::vector<bool> changes;
    first.OnValueChanged([&](bool isOn) { changes.push_back(isOn); });

    first.SetOn(true);
    // This tab is already on, so the click reports nothing. The changes are true from SetOn and
    // false from the click on the other tab.
    Pilot::Click("Tab", 0);
    Pilot::Click("Tab", 1);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_TRUE(second.IsOn());
}

TEST_F(NodeTest, ANumberFieldTakesDigitsOnlyAndEndsItsEditingOnce)
{
    const InputField field = Add("NumberSelector").Find("InputField").As<InputField>();
    int edits = 0;
    field.OnEndEdit([&] { ++edits; });

    // The letter, the minus and the Chinese character are dropped, and 4 and 2 join to 42.
    Pilot::Type("InputField", "4a-2道");
    EXPECT_EQ(field.GetText(), "42");
    EXPECT_EQ(edits, 1);
}

}
