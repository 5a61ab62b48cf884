/*
 * Runs the life of a screen with a Probe, whose start, update and destroy steps a test can fill
 * in. The fixture loads the probe but shows it only on Show, so steps set before that call take
 * part from the first frame. The member calls is the shared counter: count raises it, while Fail
 * marks a step that must be contained or must not run.
 */
#include "host/Config.h"
#include "host/Game.h"
#include "host/services/Utility.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;
using testing::StartsWith;

namespace
{

/// A screen whose steps the test supplies, on the template of a bonus line.
class Probe : public BaseUI
{
public:
    std::string GetTypeName() const override { return "Vantrel.Client.UI.BuffItemUI"; }

    using BaseUI::AddCountDownComponent, BaseUI::AddRepeat, BaseUI::RemoveRepeat, BaseUI::CreateChildUIFromTemplate;
    using BaseUI::Close, BaseUI::Confirm, BaseUI::On, BaseUI::Require, BaseUI::SetText, BaseUI::WatchAd;

    Action OnStart = [] {};
    Action OnUpdate = [] {};
    Action OnDestroy = [] {};

private:
    void StartCore() override { OnStart(); }
    void UpdateCore() override { OnUpdate(); }
    void DestroyCore() override { OnDestroy(); }
};

void Fail()
{
    throw Error("Broken");
}

}

class BaseUITest : public ScreenTest
{
protected:
    void Show() { UIManagerAdaptor::Show(screen); }

    void CountDown(std::int64_t milliseconds)
    {
        screen->AddCountDownComponent(Utility::GetTimestamp(), milliseconds, screen->Require<Text>("TextBuff"), count);
    }

    std::shared_ptr<Probe> screen = UIManagerAdaptor::LoadUI<Probe>();
    int calls = 0;
    const BaseUI::Action count = [this] { ++calls; };
};

TEST_F(BaseUITest, AFailingStepIsLoggedAndNotTriedAgain)
{
    // The single update entry in the log shows that a failed update is not repeated on later
    // frames.
    screen->OnStart = screen->OnUpdate = screen->OnDestroy = Fail;
    Show();
    Settle();
    screen->Close();
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Vantrel.Client.UI.BuffItemUI.start() Broken at "),
                                       StartsWith("Vantrel.Client.UI.BuffItemUI.update() Broken at "),
                                       StartsWith("Vantrel.Client.UI.BuffItemUI.destroy() Broken at ")));
}

TEST_F(BaseUITest, AReloginRedrawsAScreenThatListensForNothing)
{
    SignInEarlyGame();
    screen->OnUpdate = count;
    Show();
    Settle();
    Relogin();
    // One update belongs to Show and one to the relogin.
    EXPECT_EQ(calls, 2);
}

TEST_F(BaseUITest, DestroyingEndsEveryChildAndListenerAlsoAfterAFailure)
{
    Show();
    const Ref<Probe> older = screen->CreateChildUIFromTemplate<Probe>(screen->GetSceneObject());
    Settle();
    // Unlike older, this child has not been through a frame when the screen closes, and still its
    // destroy step must run.
    const Ref<Probe> newer = screen->CreateChildUIFromTemplate<Probe>(screen->GetSceneObject());
    older->OnDestroy = newer->OnDestroy = count;
    screen->OnDestroy = Fail;
    screen->On(Messages::EXPCHANGED, [this] { screen->Close(); });
    screen->On(Messages::EXPCHANGED, Fail);
    newer->On(Messages::EXPCHANGED, Fail);

    // The first message closes the screen from within a listener. The remaining listeners of that
    // same message must then stay silent, the failed destroy step must not keep the two children
    // from ending, and the second message finds nobody.
    MessageCenter::SendMessage(Messages::EXPCHANGED);
    MessageCenter::SendMessage(Messages::EXPCHANGED);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(".destroy() Broken")));
}

TEST_F(BaseUITest, AChildWhoseNodeIsGoneIsDestroyedAndNotUpdated)
{
    Show();
    const Ref<Probe> row = screen->CreateChildUIFromTemplate<Probe>(screen->GetSceneObject());
    row->OnUpdate = Fail;
    row->OnDestroy = count;
    // The node goes without the row being told, so the next frame has to notice it.
    UIManager::RemoveChildren(screen->GetSceneObject());
    Settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(BaseUITest, TheBagGivesDefaultsAndRunsItsActionOnce)
{
    EXPECT_EQ(screen->Get<int>("level"), 0);
    EXPECT_THROW(*screen->GetRef<LocationData>("location"), Error);
    screen->Set("level", "十");
    EXPECT_ANY_THROW(screen->Get<int>("level"));

    screen->Set("action", count);
    screen->SetActive(false);
    Show();
    Settle();
    EXPECT_EQ(calls, 0) << "an inactive screen does nothing";
    screen->SetActive(true);
    Settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(BaseUITest, ARepeatActionRunsAtOnceAndThenEveryPeriod)
{
    Show();
    screen->AddRepeat("tick", Fail, 1);
    // The same key replaces the repeat with Fail.
    screen->AddRepeat("tick", count, 1);
    Frame(1ms);
    EXPECT_EQ(calls, 1);
    // At 750 ms nothing is due, at 1500 the second call comes. Were the extra 500 carried over,
    // the third frame would reach 1250 and call again; counting restarts at zero, so it only
    // reaches 750.
    Frame(750ms);
    Frame(750ms);
    Frame(750ms);
    EXPECT_EQ(calls, 2) << "the overshoot is dropped";
    screen->RemoveRepeat("tick");
    Frame(2s);
    EXPECT_EQ(calls, 2);
}

TEST_F(BaseUITest, ARestartedCountdownKeepsItsRestingText)
{
    Show();
    screen->SetText("TextBuff", "淬炼");
    CountDown(65'000);
    Frame(1ms);
    EXPECT_EQ(TextOf("TextBuff"), "00:01:04");

    // Started while the label reads 00:01:04. The text to restore is still the one from before the
    // first countdown, and the replaced countdown does not call back, which leaves calls at 1.
    CountDown(2'500);
    Frame(1ms);
    EXPECT_EQ(TextOf("TextBuff"), "00:00:02");
    Wait(5s);
    EXPECT_EQ(TextOf("TextBuff"), "淬炼");
    EXPECT_EQ(calls, 1);

    CountDown(65'000);
    Frame(1ms);
    CountDown(0);
    Wait(2s);
    EXPECT_EQ(TextOf("TextBuff"), "淬炼");
    EXPECT_EQ(calls, 1) << "a total of 0 calls nobody back";
}

TEST_F(BaseUITest, WhatIsPendingOutlivesItsScreenSafely)
{
    SignInEarlyGame();
    Show();
    CountDown(2'000);
    screen->WatchAd(Fail);
    // The probe is captured as a raw pointer because a shared one would itself hold the screen and
    // blur the check on weak.
    screen->Confirm("确定吗？", [this, probe = screen.get()] {
        ++calls;
        probe->SetText("TextBuff", "");
    });
    const std::weak_ptr<Probe> weak = screen;
    std::exchange(screen, {})->Close();
    Relogin();
    Wait(3s);
    EXPECT_EQ(calls, 0);

    // The question outlives the screen: its action runs, and SetText finds no node and only logs
    // that.
    Click("ButtonYes");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Missing node")));
    EXPECT_TRUE(weak.expired());
}

TEST_F(BaseUITest, AStoredZoomIsKeptInItsRange)
{
    // A zoom of 10 is raised to 0.6, 250 is cut to 1, and text that is no number counts as 1.
    const std::pair<const char*, double> cases[] = {{"80", 0.8}, {"10", 0.6}, {"250", 1}, {"wide", 1}};
    for (const auto& [stored, scale] : cases)
    {
        Game::UpdatePlayerConfig("settings", "uiZoom", stored);
        UIManagerAdaptor::ApplySafeArea();
        EXPECT_EQ(Engine::Canvas::Named(Config::Canvas).GetVerticalScale(), scale) << stored;
    }
}

TEST_F(BaseUITest, LevelsAndDemandsAreSpelledOut)
{
    EXPECT_EQ(BaseUI::GetLevelName(3, LevelType::Pin), "三品");
    EXPECT_EQ(BaseUI::GetLevelName(11, LevelType::Ci), "11次");
    EXPECT_EQ(BaseUI::GetLevelName(3, LevelType{6}), "");
    // The first number is the demand and gets printed; the second only picks the colour, and an
    // equal amount suffices.
    EXPECT_EQ(BaseUI::GetCountValue(5, 5), "<color=#66FF66>5</color>");
    EXPECT_EQ(BaseUI::GetCountValue(5, 4), "<color=#FF0000>5</color>");
}

}
