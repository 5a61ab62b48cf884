/*
 * Walks through registration, login and password reset by typing into the login screen and reading
 * the requests that leave. With ServerRuns off, the answers come from Deliver or not at all.
 */
#include "host/Game.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class LoginUITest : public ScreenTest
{
protected:
    void FillRegistration(const std::string& repeatedPassword, const std::string& name)
    {
        Click("ButtonTabRegister");
        // The blanks around the name must be gone by the time it is sent.
        Type("InputFieldUserName", " dao ");
        Type("InputFieldPassword", "secret");
        Type("InputFieldPassword2", repeatedPassword);
        Type("InputFieldPlayerName", name);
    }
};

TEST_F(LoginUITest, ARegistrationIsCheckedBeforeItIsSent)
{
    FillRegistration("other", "");
    Click("ButtonRegister");
    // Seven characters, one over the limit. It counts characters and not bytes: the three of 青玄子
    // take nine bytes in UTF-8 and pass.
    FillRegistration("secret", "七个字的长道号");
    Click("ButtonRegister");
    EXPECT_THAT(TakePopups(), ElementsAre("两次密码输入不一致，请确认密码", "道号限制在六个字符以内"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_FALSE(Shows("LoadingPanel"));
}

TEST_F(LoginUITest, ARegistrationLeadsToTheLoginAndOnToTheMainScreen)
{
    FillRegistration("secret", " 青玄子 ");
    Click("ToggleUnknown");
    // Pilot is used directly, with Settle put after the check, because the player must be
    // installed before further frames run.
    Pilot::Click("ButtonRegister");
    EXPECT_EQ(Global::GetPlayer().Name, "dao") << "installed by the click itself, on the main thread";
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("3 dao secret 青玄子 2"));
    EXPECT_EQ(Game::Username, "");

    Click("ButtonLogin");
    EXPECT_THAT(TakeRequests(), ElementsAre("1 dao secret Android"));
    EXPECT_EQ(Game::Username, "dao");
    EXPECT_EQ(TextOf("Main/TextName"), "青玄子");
    EXPECT_FALSE(Shows("Login"));
}

TEST_F(LoginUITest, TheLoadingPanelStaysUntilTheAnswer)
{
    ServerRuns = false;
    Click("ButtonLogin");
    // Both fields are empty, hence three blanks in a row.
    EXPECT_THAT(TakeRequests(), ElementsAre("1   Android"));
    EXPECT_TRUE(Shows("LoadingPanel"));

    Deliver(ResponseType::PlayerInfo, {.Id = 0});
    Settle();
    EXPECT_FALSE(Shows("LoadingPanel"));
    EXPECT_FALSE(Shows("Main"));
}

TEST_F(LoginUITest, TheLoadingPanelDoesNotOutstayAServerThatNeverAnswers)
{
    ServerRuns = false;
    Click("ButtonLogin");
    // One long frame carries the wait past the time allowed for an answer.
    Frame(std::chrono::seconds(30));
    EXPECT_FALSE(Shows("LoadingPanel"));
    EXPECT_THAT(TakePopups(), ElementsAre("服务器连接失败，请检测网络设置"));
}

TEST_F(LoginUITest, AResetTellsTheNewPasswordAndReturnsToTheLogin)
{
    ServerRuns = false;
    Click("ButtonTabReset");
    // A name of blanks alone counts as empty. The password typed next stays in its field for the
    // second attempt.
    Type("InputFieldUserName", "  ");
    Type("InputFieldPassword", "second");
    Click("ButtonReset");
    EXPECT_THAT(TakePopups(), ElementsAre("请输入信息"));

    Type("InputFieldUserName", "dao");
    Click("ButtonReset");
    EXPECT_THAT(TakeRequests(), ElementsAre("104 dao second"));
    Deliver(ResponseType::ResetPasswordByPwd2, {.Id = 2});
    Settle();
    EXPECT_EQ(TextOf("TextMessage"), "密码已重置为123456");
    Click("ButtonYes");
    EXPECT_TRUE(Shows("LoginPanel"));
}

}
