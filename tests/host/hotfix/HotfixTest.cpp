/*
 * Runs the loaded hotfix code twice over, interpreted and by reflection, and pins down where the
 * two modes agree and differ. The fixture sets the mode before anything is loaded and collects
 * what the hotfix code sends as "TestLogic" messages. The tests then call static methods by name,
 * create objects by type name, or start the whole program, and compare the collected reports.
 */
#include "host/hotfix/Hotfix.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "host/Config.h"
#include "host/hotfix/Adaptors.h"
#include "host/hotfix/Methods.h"
#include "host/services/MessageCenter.h"
#include "tests/host/startup/StartupFixture.h"

#include <gmock/gmock.h>

namespace Vantrel::Testing
{

using testing::ElementsAre;

/// The parameter is `Config::IsInterpreted`.
class LoadedHotfix : public StartupFixture, public testing::WithParamInterface<bool>
{
protected:
    LoadedHotfix()
    {
        Config::IsInterpreted = GetParam();
        MessageCenter::AddMsgListener(
            "TestLogic", [this](const std::any& what) { reports.push_back(std::any_cast<std::string>(what)); });
    }

    // The listener captures this fixture, so it must leave the global message center before the
    // fixture dies.
    ~LoadedHotfix() override { MessageCenter::ClearALLMsgListener(); }

    std::vector<std::string> reports;
};

INSTANTIATE_TEST_SUITE_P(, LoadedHotfix, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Interpreted" : "Reflected"; });

TEST_P(LoadedHotfix, StaticMethodsRunOnceByNameAndTheirFailuresReachTheCaller)
{
    Game::Hotfix.GotoHotfix();
    Game::Invoke("Vantrel.Client.Global", "InitializeData");
    EXPECT_THAT(reports, ElementsAre("InitializeData first"));

    // The interpreter looks for a method without parameters.
    const auto report = [] { Game::Invoke("Reporter", "Report", {std::string("text")}); };
    if (GetParam())
        EXPECT_THROW(report(), Engine::Error);
    else
        report();
    // In interpreted mode the failed call adds nothing, so the last report is still
    // "InitializeData first".
    EXPECT_EQ(reports.back() == "text", !GetParam());

    EXPECT_THROW(Game::Invoke("Vantrel.Client.Global", "Missing"), Engine::Error);
    // Type names are matched with their case.
    EXPECT_THROW(Game::Invoke("vantrel.client.global", "InitializeData"), Engine::Error);
    EXPECT_THROW(Game::Invoke("Reporter", "Report"), Engine::Error);
}

TEST_P(LoadedHotfix, ObjectsComeBehindAdaptorsOnlyWhenInterpreted)
{
    Game::Hotfix.GotoHotfix();
    // A name without its namespace finds no type and gives null, while a type that exists but is
    // no IUI throws.
    EXPECT_EQ(Game::CreateInstace<IUI>("LoginUI"), nullptr);
    EXPECT_THROW(Game::CreateInstace<IUI>("Handler"), std::exception);

    const auto screen = Game::CreateInstace<IUI>("Vantrel.Client.UI.LoginUI");
    EXPECT_TRUE(screen->IsMain());
    EXPECT_EQ(screen->GetShowMode(), UIShowMode::Popup);
    auto* const adaptor = dynamic_cast<UIAdaptor::Adaptor*>(screen.get());
    ASSERT_EQ(adaptor != nullptr, GetParam());
    if (adaptor)
    {
        EXPECT_THROW(adaptor->SetActive(true), Engine::Error) << "the screen has no such method";
    }

    const auto handler = Game::CreateInstace<Network::MessageHandler>("Handler");
    EXPECT_EQ(dynamic_cast<MessageHandlerAdaptor::Adaptor*>(handler.get()) != nullptr, GetParam());
    handler->AddGameEncryptors();
    handler->InitializeHandlers();
    // The first two bytes are the type, low byte first: 1 + 2 * 256 = 513. They stay part of the
    // message, hence 3 bytes.
    handler->HandleMessage(Network::Bytes{1, 2, 0}, 7);
    ReflectedInstanceMethod(*Game::Hotfix.GetHotfixTypes().at(2), "Update").Run({});
    EXPECT_THAT(reports, ElementsAre("InitializeHandlersCore", "type 513, 3 bytes, context 7", "Update"));
}

TEST_P(LoadedHotfix, AScreenIsUpdatedEachFrameUntilItClosesItself)
{
    // The reports are cleared so that start-up does not count. The first frame reports one Update;
    // the click closes the screen, so the second frame adds none.
    const auto atLogin = [&](TestWindow& window) {
        reports.clear();
        window.Frame();
        Pilot::Click("ButtonClose");
        window.Frame();
    };
    EXPECT_EQ(Start({}, atLogin), SecondEdition);
    EXPECT_THAT(reports, ElementsAre("Update"));
}

TEST_P(LoadedHotfix, TheSymbolsAreLoadedAndVerifiedOnlyWhenNotInterpreted)
{
    ASSERT_EQ(Start(), SecondEdition);
    // Interpreted mode starts despite the damaged symbols, because it does not look at them.
    Engine::Files::Replace(installation.Data / "clientPdb", "damaged");
    EXPECT_EQ(Start(), GetParam() ? SecondEdition : Damaged);
}

}
