/*
 * Checks the label of a feature's button by level and progress, and the wording and order of the
 * breakthrough log.
 */
#include "ui/practice/PracticeUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using PracticeUITest = ScreenTest;

TEST_F(PracticeUITest, AFeatureAppearsWithItsFirstStepAndIsMarkedWhileItCanAdvance)
{
    const BuffFeatureData& step = GameData::Instance.Souls.front();
    // Signs in anew at a level counted from the first step's own, so the cases hold whatever that
    // level is.
    const auto labelAt = [&](int levelsAbove, std::vector<KVIntInt> made) {
        SignInEarlyGame([&](Player& player) {
            player.Level = step.RequiredLevel + levelsAbove;
            player.Soul.MadeItems = made;
        });
        Open<PracticeUI>();
        return TextOf("ButtonLingHun/Text");
    };
    const std::string name = Constant::GetFeatureName(FeatureType::Soul);
    const std::string marked = "<color=#00CCFF>" + name + "！</color>";
    EXPECT_EQ(labelAt(-1, {}), "(none)");
    EXPECT_EQ(labelAt(0, {}), marked);
    // Five are made, so the sixth needs five levels above the step: 4 leaves the name plain, 5
    // marks it.
    EXPECT_EQ(labelAt(4, {{step.Id, 5}}), name);
    EXPECT_EQ(labelAt(5, {{step.Id, 5}}), marked);
    // The step is full, so the higher level no longer earns a mark.
    EXPECT_EQ(labelAt(step.MaxCount, {{step.Id, step.MaxCount}}), name);
    EXPECT_FALSE(Shows("ButtonPlayerTitle"));
}

TEST_F(PracticeUITest, TheLogTellsTheNewestBreakthroughFirst)
{
    // The events are stored oldest first and told in reverse. The 4.4 leads to Levels[44], ten
    // times the value.
    SignInEarlyGame([](Player& player) { player.LogEvents = {{0, 0}, {0, 4.4}}; });
    Open<PracticeUI>();
    const std::string stage = GameData::Instance.Levels[44].Name;
    EXPECT_EQ(PlainTextOf("TextVantrelLog"),
              "第0年,青玄子历经千辛万苦，突破至修真界·" + stage + "境界\r\n第0年,青玄子开始修真之旅\r\n");
    EXPECT_THAT(TextOf("TextVantrelLog"), HasSubstr("<color=#00CCFF>" + stage + "</color>"));
}

}
