/*
 * Checks the client's global helpers: setting up the tables from the packed game data, showing
 * experience, estimating waiting times and limiting timestamps. The helpers read shared state such
 * as `Global::Player` and the loaded game data, so each test prepares what it needs before the
 * calls.
 */
#include "client/Global.h"

#include "data/player/Player.h"
#include "engine/time/Clock.h"
#include "host/Game.h"
#include "host/services/Utility.h"
#include "host/ui/AppSetting.h"
#include "tests/support/FreshClient.h"
#include "tests/support/SmallGameData.h"

#include <gtest/gtest.h>

namespace Vantrel::Client
{

using Data::Number;

TEST(Global, InitializeDataFillsTheTemplateTableTheGameDataAndTheColours)
{
    auto& paths = Game::AppSetting.TemplatesPath;
    // An entry that the set-up must not keep. It would raise the count below if the table were
    // only added to.
    paths["Stale"] = "Stale";
    Game::GameData = "not a packed text";
    EXPECT_THROW(Global::InitializeData(), Data::Error);

    Game::GameData = Data::Helper::EncryptString(R"({"Colors": ["#111111"], "CommonConfig": {"YearScale": 60}})");
    Global::InitializeData();

    EXPECT_EQ(paths.size(), 104);
    EXPECT_EQ(paths.at("Vantrel.Client.UI.LianDanUI"), "Practice/PracticeFeature");
    EXPECT_EQ(paths.at("Vantrel.Client.UI.DanYaoItemUI"), "Practice/PracticeFeatureItem");
    EXPECT_EQ(paths.at("Vantrel.Client.MiJingItemUI"), "MiJing/MiJingItem");
    EXPECT_EQ(Data::GameData::Instance.CommonConfig.YearScale, 60);
    EXPECT_EQ(Data::Colors::White, "#111111");
    // The list has a single colour, which goes to `White`; `Green` lies beyond it and has a value
    // that the list does not contain.
    EXPECT_EQ(Data::Colors::Green, "#FAFAFA");
}

TEST(Global, ExperienceIsShownInTheUnitOfTheLocation)
{
    const Testing::FreshClient fresh;
    // A reference into the loaded data, so the later change of `UnitPower` affects the next call.
    auto& location = Testing::LoadSmallGameData().Locations[0];
    location.UnitName = "灵气";
    // There is no player yet, and the call has to throw instead of showing a text without a unit.
    EXPECT_THROW(Global::GetExpDisplayString(Number(1), ""), Data::Error);

    Global::Player = std::make_shared<Data::Player>();
    EXPECT_EQ(Global::GetExpDisplayString(Number(12500), ""), "1.25万【灵气】");
    location.UnitPower = 1;
    // A colour wraps the whole text in a tag, while the empty one above leaves it plain.
    EXPECT_EQ(Global::GetExpDisplayString(Number(3, 2, 1), "#123456"), "<color=#123456>3亿【灵气】</color>");
}

TEST(Global, TheWaitForExperienceEndsWithTheIntervalThatPassesIt)
{
    const Testing::FreshClient fresh;
    Testing::LoadSmallGameData();
    Global::Player = std::make_shared<Data::Player>();
    Global::Player->Exp.CurrentExp = Number(100);
    Global::Player->Exp.Speed = Number(200);

    EXPECT_EQ(Global::GetExpCostSeconds(Number(100)), 0);
    // From 100 at 200 an interval, 600 lies between 500 after two intervals and 700 after three,
    // so it takes three.
    EXPECT_EQ(Global::GetExpCostSeconds(Number(600)), 3 * 5000);
    // Three intervals reach exactly 700, which does not pass it yet, so a fourth is counted.
    EXPECT_EQ(Global::GetExpCostSeconds(Number(700)), 4 * 5000);
    // A wait too long for the result stays at the largest value instead of overflowing.
    EXPECT_EQ(Global::GetExpCostSeconds(Number(1, 0, 9)), INT64_MAX);
}

TEST(Global, TheRealTimestampIsNeverInThePast)
{
    // The comparisons below are exact, so the time must not move on between them.
    const Engine::ManualClock clock;
    const auto now = Utility::GetTimestamp();
    EXPECT_EQ(Global::GetRealTimestamp(now - 1), now);
    EXPECT_EQ(Global::GetRealTimestamp(now + 1), now + 1);
}

}
