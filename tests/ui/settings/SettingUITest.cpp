/*
 * Drives the settings screen through its own controls and checks what the player sees, what the
 * client keeps and what goes to the server. The fixture signs in and leaves the screen open, so
 * each test starts there. Where the order of replies matters, a test clears `ServerRuns` and
 * delivers them by hand through `Reply`. Taking popups or requests empties the record, so later
 * checks see only what came after.
 */
#include "ui/settings/SettingUI.h"

#include "data/messages/Requests.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/ui/Screens.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ScriptedServer.h"

#include <future>

namespace Vantrel::Client::UI
{

using namespace Testing;

class SettingUITest : public ScreenTest
{
protected:
    /// With one free change of name and one bought.
    void SetUp() override
    {
        SignInLateGame([](Player& player) {
            player.LunHui.UsedLunHuiCount = 3;
            player.GongDeChangeNameCount = 1;
        });
        Click("ButtonPractice");
        Click("ButtonSetting");
    }

    void ChangePassword(const char* oldPassword, const char* newPassword, const char* repeated)
    {
        Type("InputFieldPasswordOld", oldPassword);
        Type("InputFieldPassword", newPassword);
        Type("InputFieldPassword2", repeated);
        Click("ButtonUpdatePassword");
    }

    void ChangeName(const char* name)
    {
        Type("InputFieldUserName", name);
        Click("ButtonUpdateUserName");
    }

    void Reply(ResponseType type, int result)
    {
        Deliver(type, {.Id = result});
        Settle();
    }
};

TEST_F(SettingUITest, TheZoomStaysWithinItsRangeWhateverIsStored)
{
    // A reference into the live settings: writing through it plants a value, and reading it shows
    // what the buttons stored.
    std::string& stored = Game::PlayerConfigs.at("settings").at("uiZoom");
    EXPECT_EQ(stored, "100");

    // The range is 60 to 100, and a press at either end changes nothing. Text that is no number
    // and the too large 400 both count as 100, so a minus stores 99, while -5 counts as 60 and a
    // plus stores 61.
    const std::array<const char*, 4> cases[] = {
        // Stored, shown, pressed, and stored then.
        {"80", "80%", "ButtonPlus", "81"},    {"100", "100%", "ButtonPlus", "100"}, {"60", "60%", "ButtonMinus", "60"},
        {"big", "100%", "ButtonMinus", "99"}, {"400", "100%", "ButtonMinus", "99"}, {"-5", "60%", "ButtonPlus", "61"},
    };
    for (const auto& [before, shown, button, after] : cases)
    {
        // The value is planted while the screen is closed, so that opening it again has to read
        // it.
        Click("ButtonReturn");
        stored = before;
        Click("ButtonSetting");
        EXPECT_EQ(TextOf("TextValue"), shown);
        Click(button);
        EXPECT_EQ(stored, after);
        EXPECT_EQ(TextOf("TextValue"), stored + '%');
    }
    // The last case left 61 behind, which the canvas carries as a scale of 0.61.
    EXPECT_DOUBLE_EQ(Engine::Canvas::Named(Config::Canvas).GetVerticalScale(), 0.61);
}

TEST_F(SettingUITest, ANewPasswordIsCheckedAndEndsInALogout)
{
    // The first call breaks all three rules, the second two and the third one, and each shows a
    // single popup. That fixes the order of the checks: old password, reuse, then repetition. None
    // of them may reach the server.
    ChangePassword("wrong", "wrong", "other");
    ChangePassword("secret", "secret", "other");
    ChangePassword("secret", "new", "other");
    EXPECT_THAT(TakePopups(), ElementsAre("旧密码错误", "新旧密码重复", "密码不一致"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    ChangePassword("secret", "new", "new");
    EXPECT_EQ(TextOf("TextMessage"), "修改密码成功，请重新登录游戏");
    Click("ButtonYes");
    EXPECT_TRUE(Shows("Login"));
    EXPECT_EQ(Game::Password, "secret");
}

TEST_F(SettingUITest, TheSecondPasswordIsSetOnce)
{
    // Index 1 picks the second control of each name, as both password panels use the same names.
    // The three clicks meet an empty field, a missing repetition and a complete form, in the order
    // of the popups below.
    Click("ButtonUpdatePassword", 1);
    Type("InputFieldPassword", "second", 1);
    Click("ButtonUpdatePassword", 1);
    EXPECT_FALSE(Shows("PanelChangePassword2/HideItem"));
    Type("InputFieldPassword2", "second", 1);
    Click("ButtonUpdatePassword", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("密码不能为空", "密码不一致", "二级密码设置成功"));
    EXPECT_TRUE(Shows("PanelChangePassword2/HideItem"));
}

TEST_F(SettingUITest, EachRefusalOfTheServerIsShownOnce)
{
    // Ten replies give seven popups: three for the password, one for the second password and three
    // for the name. The remaining codes must add nothing, and a popup shown twice would fail the
    // match too.
    for (const int result : {1, 3, 4, 5, 77})
        Reply(ResponseType::ResetPassword, result);
    Reply(ResponseType::SetPassword2, 2);
    for (const int result : {1, 3, 4, 77})
        Reply(ResponseType::ChangeDaoHao, result);
    EXPECT_THAT(TakePopups(), ElementsAre("修改密码失败", "用户不存在", "新旧密码重复", "二级密码设置失败",
                                          "道号更新失败", "道号已存在", "道号包含敏感字符"));
}

TEST_F(SettingUITest, ANewNameShowsAtOnceAndUsesTheFreeChangeBeforeTheBoughtOne)
{
    EXPECT_EQ(TextOf("TextWhite"), "修改道号（2）:");
    ChangeName("青 玄");
    ChangeName("青玄");
    EXPECT_THAT(TakePopups(), ElementsAre("道号不能包含空格", "道号更新成功"));
    EXPECT_THAT(TextOf("Main/TextName"), testing::EndsWith("青玄"));
    EXPECT_EQ(TextOf("TextWhite"), "修改道号（1）:");
    EXPECT_EQ(TextOf("InputFieldUserName"), "");
    // The label fell from 2 to 1 while this count stayed at 1, so the free change went first. The
    // refused name with the space used up nothing.
    EXPECT_EQ(Global::GetPlayer().GongDeChangeNameCount, 1);
    EXPECT_FALSE(Shows("PanelChangeUserName/HideItem"));

    ChangeName("白鹿");
    EXPECT_EQ(Global::GetPlayer().GongDeChangeNameCount, 0);
    EXPECT_TRUE(Shows("PanelChangeUserName/HideItem"));
    Shot("SettingUI-covered");
}

TEST_F(SettingUITest, ASuccessAppliesTheNameThatItAnswers)
{
    // This name never gets its answer. If it were still waiting after the new login, the replies
    // below would be matched one name too early and the success would apply 甲.
    ServerRuns = false;
    ChangeName("断线");
    ServerRuns = true;
    Relogin();

    ServerRuns = false;
    for (const char* name : {"甲", "乙", "丙"})
        ChangeName(name);
    Type("InputFieldUserName", "丁");
    // Replies are matched to the names in the order of sending: 3 refuses 甲, 2 accepts 乙 and 1
    // refuses 丙. The text still in the field, 丁, must play no part.
    for (const int result : {3, 2, 1})
        Reply(ResponseType::ChangeDaoHao, result);
    EXPECT_EQ(Global::GetPlayer().Name, "乙");
}

TEST_F(SettingUITest, AfterALogoutOnlyALoginLeadsBackIn)
{
    Click("ButtonLogout");
    EXPECT_EQ(Game::GetShownScreens().size(), 1);
    // Nobody is signed in when this reply comes, so confirming its message has to end at the login
    // and not on `Main`.
    Reply(ResponseType::ResetPasswordByPwd2, 2);
    Click("ButtonYes");
    EXPECT_TRUE(Shows("Login"));
    EXPECT_FALSE(Shows("Main"));
}

TEST_F(SettingUITest, ADeletionIsConfirmedTwiceAndWrittenBeforeTheGameQuits)
{
    Click("ButtonDelete");
    EXPECT_EQ(TextOf("TextMessage"), "确认删除账号？删除后将无法恢复！");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("TextMessage"), "再次确认删除账号？删除后将无法恢复！点击确定将执行删除操作");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_FALSE(Engine::IsQuitting());

    ScriptedServer server;
    // Without a sink the messages travel through a real socket to `server`, which alone can show
    // that the deletion was written out.
    NetworkManager::SetSink({});
    NetworkManager::InitializeSocket();
    server.Accept();
    // More than the system buffers, so that the request has to queue.
    CommonRequestModel filler(RequestType::Heartbeat);
    filler.Name.assign(60'000, 'x');
    for (int i = 0; i < 120; ++i)
        NetworkManager::Send(filler);

    // Reading starts only after 120 messages of over 60,000 bytes each are sent, and on another
    // thread, because this one goes on to click and disconnect. An empty message ends the loop,
    // and the one before it is returned.
    auto lastMessage = std::async(std::launch::async, [&] {
        Network::Bytes last;
        for (Network::Bytes message; !(message = server.Read()).empty();)
            last = message;
        return last;
    });
    Pilot::Click("ButtonYes");
    EXPECT_TRUE(Engine::IsQuitting());
    // Closing the connection ends the reader's loop, so `get()` must come after it. The deletion
    // is queued behind the fillers, and its arrival as the last message shows that the backlog was
    // written first.
    NetworkWrapper::Disconnect();
    EXPECT_THAT(lastMessage.get(), ElementsAre(105, 0));
}

}
