/*
 * Runs the UI manager frame by frame in a test window and checks what the player would then see. A
 * test asks for a screen, a dialog or a status change, calls `Frame` to let it take effect, and
 * reads the result by node name or from a screen that counts its updates. Reported errors gather
 * in `Troubles`, which some tests compare in full. Settings, counters and folders are global to
 * the program, so a test that alters a path puts it back.
 */
#include "host/ui/UIManager.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/scene/Controls.h"
#include "engine/scene/Template.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/AppSetting.h"
#include "host/ui/NormalDialogUI.h"
#include "host/ui/Screens.h"
#include "tests/support/Eventually.h"
#include "tests/support/Installation.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace Vantrel
{

namespace
{

// A screen whose updates can be counted and which can act from within its own update. Its node is
// instantiated on construction, before the manager shows it.
class CountingScreen : public IUI
{
public:
    explicit CountingScreen(UIHideMode hideMode = UIHideMode::Destory) : hideMode(hideMode) {}

    void Start() override {}
    void Update() override
    {
        // Counted before the callback runs, so an update in which the screen hides itself counts
        // too.
        ++Updates;
        OnUpdate();
    }
    void Destroy() override { sceneObject.Destroy(); }
    void SetSceneObject(const Engine::Node& node) override { sceneObject = node; }
    Engine::Node GetSceneObject() const override { return sceneObject; }
    bool IsMain() const override { return false; }
    UIShowMode GetShowMode() const override { return UIShowMode::Normal; }
    UIHideMode GetHideMode() const override { return hideMode; }

    int Updates = 0;
    std::function<void()> OnUpdate = [] {};

private:
    UIHideMode hideMode;
    Engine::Node sceneObject = Engine::Template::LoadPackaged("Vantrel/Kit/Page").Instantiate();
};

}

// The screens open after the window base is built and close before it is torn down, since bases
// are constructed first and destroyed last.
class UIManagerTest : public testing::Test, protected Testing::TestWindow
{
protected:
    UIManagerTest() : TestWindow(Game::OnFrame) { Game::OpenScreens(); }
    ~UIManagerTest() override { Game::CloseScreens(); }
};

TEST_F(UIManagerTest, ScreensShownOrHiddenInAFrameCountFromTheNext)
{
    const auto first = std::make_shared<CountingScreen>();
    const auto second = std::make_shared<CountingScreen>(UIHideMode::Hide);
    // Captured by reference, so the screen does not hold a shared pointer to itself that would
    // keep it alive for good.
    first->OnUpdate = [&] {
        UIManager::ShowIUI(second);
        UIManager::HideIUI(first);
    };
    UIManager::ShowIUI(first);
    Frame();
    EXPECT_EQ(second->Updates, 0);

    UIManager::HideIUI(second);
    // `second` was hidden before it had a single update, yet it gets its first one in this frame.
    // `first`, in the destroying mode, stays at 1.
    Frame();
    EXPECT_EQ(first->Updates, 1);
    EXPECT_EQ(second->Updates, 1) << "the Hide mode goes on updating";
    EXPECT_FALSE(second->GetSceneObject().IsActive());
}

TEST_F(UIManagerTest, TheLoadingPanelCoversAScreenShownAfterIt)
{
    UIManager::ShowLoadingUI();
    UIManager::ShowIUI(std::make_shared<CountingScreen>());
    Frame();
    // A covered button makes the click throw. That the same click succeeds once the panel is
    // hidden shows that the button was there all along.
    EXPECT_THROW(Pilot::Click("ButtonReturn"), Engine::Error);

    UIManager::HideLoadingUI();
    Frame();
    EXPECT_NO_THROW(Pilot::Click("ButtonReturn"));
}

TEST_F(UIManagerTest, OnlyTheDialogsOkRunsItsAction)
{
    // The loop variable is a `std::string`, so the comparison with "ButtonYes" below compares text
    // and not pointers.
    for (const std::string button : {"ButtonMask", "ButtonNo", "ButtonYes"})
    {
        // The action refers to this local, so the dialog has to be gone before the pass ends.
        bool confirmed = false;
        UIManager::ShowNormalDialog("确定飞升吗？", DialogButtons::OK | DialogButtons::Cancel,
                                    [&] { confirmed = true; });
        Frame();
        EXPECT_EQ(TextOf("TextMessage"), "确定飞升吗？");
        Pilot::Click(button);
        EXPECT_EQ(confirmed, button == "ButtonYes");
        EXPECT_FALSE(Shows("NormalDialog"));
    }

    bool confirmed = false;
    UIManager::ShowNormalDialog("", DialogButtons{}, [&] { confirmed = true; });
    Frame();
    EXPECT_FALSE(Shows("ButtonYes") || Shows("ButtonNo")) << "without buttons only the mask closes it";
    Pilot::Click("ButtonMask");
    EXPECT_FALSE(confirmed);
    EXPECT_FALSE(Shows("NormalDialog"));
    EXPECT_THAT(Troubles, testing::IsEmpty());
}

TEST_F(UIManagerTest, ADialogClosesAlsoWhenItsActionFails)
{
    UIManager::ShowNormalDialog("", DialogButtons::OK, [] { throw Engine::Error("Broken"); });
    Frame();
    EXPECT_FALSE(Shows("ButtonNo"));
    // The error does not come out of the click: it ends up in `Troubles`, and the dialog closes
    // all the same.
    Pilot::Click("ButtonYes");
    EXPECT_FALSE(Shows("NormalDialog"));
    EXPECT_THAT(Troubles, testing::ElementsAre(testing::StartsWith("Broken")));
}

TEST_F(UIManagerTest, TheSplashScreenFollowsStartUp)
{
    const auto fill = [] {
        const Engine::Node canvas = Engine::Canvas::Named(Config::Canvas);
        return UIManager::GetChildComponent<Engine::Image>(canvas, "ImageProcess").GetFillAmount();
    };
    Game::Version = "1.2.3";
    Game::LoadingStatus = LoadingStatus::None;
    Frame();
    EXPECT_EQ(TextOf("TextVersion"), "v 1.2.3");
    EXPECT_EQ(TextOf("TextLoading"), "正在寻找位面传送门...");
    EXPECT_EQ(TextOf("TextProgress"), "0%") << "no templates yet";
    EXPECT_EQ(fill(), 0);

    Game::LoadingStatus = LoadingStatus::Updating;
    // Units step by 1024: 1536 bytes read as 1.5KB, and 3 * 1024 * 1024 bytes as 3MB without a
    // decimal.
    Game::DownloadedLength = 1536;
    Game::TotalDownloadLength = 3 * 1024 * 1024;
    Frame();
    EXPECT_EQ(TextOf("TextProgress"), "1.5KB/3MB");

    Game::LoadingStatus = LoadingStatus::LoadingAssets;
    // 2 of 3 is 66.67 percent, which is cut to 66 and not rounded to 67.
    UIManager::TotalTemplatesCount = 3;
    UIManager::LoadedTemplatesCount = 2;
    Frame();
    EXPECT_EQ(TextOf("TextProgress"), "66%");

    // With more loaded than expected, 5 of 3 gives 166%, while the fill of the bar stops at 1.
    UIManager::LoadedTemplatesCount = 5;
    Frame();
    EXPECT_EQ(TextOf("TextProgress"), "166%");
    EXPECT_EQ(fill(), 1);
}

TEST_F(UIManagerTest, AScreenWithoutATemplateIsNotBuilt)
{
    // The failure is both thrown to the caller and reported once.
    EXPECT_THROW(UIManager::ShowIUI("Vantrel.Client.UI.Nowhere"), Engine::Error);
    EXPECT_THAT(Troubles, testing::ElementsAre("Load resource failed. type=Vantrel.Client.UI.Nowhere"));
}

TEST_F(UIManagerTest, ATemplateThatCannotBeUsedIsLogged)
{
    // A reference into the live settings, so the exchange below changes what the manager reads.
    // The path goes back right after the failed attempt, for the tests that show dialogs later.
    std::string& dialogPath = Game::AppSetting.ResourceTemplatesPath.at(typeid(NormalDialogUI));
    const std::string sound = std::exchange(dialogPath, "host/Missing");
    EXPECT_THROW(UIManager::ShowNormalDialog("", DialogButtons::OK, {}), Engine::Error);
    dialogPath = sound;
    // Emptied while it is compared, so that the check after loading sees just the errors of the
    // two bundles.
    EXPECT_THAT(std::exchange(Troubles, {}), testing::ElementsAre("Load resource failed. path=host/Missing"));

    // Both editions' bundles hold a template "Login", with different texts.
    const Testing::Installation installation;
    // `std::pair` copies the paths, which is needed because both globals are overwritten next and
    // restored from here.
    const auto folders = std::pair(Engine::Files::DataFolder, Engine::Files::PackageFolder);
    Engine::Files::DataFolder = installation.Data;
    Game::TrustedKey = Testing::Installation::GetPublicKey();
    for (const auto& edition : {installation.Package, installation.Offered})
    {
        Engine::Files::PackageFolder = edition;
        UIManager::LoadTemplates([this](const std::string& error) { Troubles.push_back(error); });
    }
    // The condition `>= 2` lets an overshoot end the wait at once. The exact count is checked
    // below, which also catches a timeout, as the result of `Eventually` is ignored.
    Testing::Eventually([this] {
        Frame();
        return UIManager::LoadedTemplatesCount >= 2;
    });
    std::tie(Engine::Files::DataFolder, Engine::Files::PackageFolder) = folders;
    EXPECT_EQ(UIManager::LoadedTemplatesCount, 2);
    EXPECT_THAT(Troubles, testing::ElementsAre(testing::StartsWith("There are two templates named Login")));

    Game::AppSetting.TemplatesPath["Vantrel.Client.UI.LoginUI"] = "Login/Login";
    // The clash is reported, yet the template that came first stays in use. The instance and the
    // setting belong to this test, which removes both.
    const Engine::Node login = UIManager::LoadTemplateControl("Vantrel.Client.UI.LoginUI");
    EXPECT_EQ(UIManager::GetChildComponent<Engine::Text>(login, "TextTemplate").GetText(), "first template");
    login.Destroy();
    Game::AppSetting.TemplatesPath.erase("Vantrel.Client.UI.LoginUI");
}

}
