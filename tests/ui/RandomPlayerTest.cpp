#include "host/Game.h"
#include "host/ads/Ad.h"
#include "host/hotfix/Hotfix.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/Utility.h"
#include "host/ui/AppSetting.h"
#include "host/ui/Screens.h"
#include "tests/support/FrontScreen.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/UnreliableServer.h"
#include "tools/devserver/game/LateGame.h"
#include "tools/devserver/game/NewPlayer.h"

#include <set>

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;
using Line = UnreliableServer::Line;

namespace
{

constexpr char UserName[] = "tester";
constexpr char Password[] = "secret";
constexpr int LateLevel = 900;
constexpr int ShortRunSteps = 300;

/// Longer than any wait for the server or for an ad.
constexpr auto LongestLoading = 60s;

struct Character
{
    const char* Name;
    int Level;
    bool IsTestGroup;
};

constexpr Character Characters[] = {
    {"Early", 1, false},         {"EarlyTester", 11, true},  {"Middle", 450, false},
    {"MiddleTester", 599, true}, {"Late", LateLevel, false}, {"LateTester", LateLevel, true},
};

constexpr const char* Numbers[] = {"", "0", "1", "2", "3", "10", "99", "100", "500", "2147483647", "99999999999", "-1"};
constexpr const char* Words[] = {
    Password, Password, "123456",  "123456",          "青玄", " ",
    "{0",     "%s%n",   "a:b;c|d", "<color=#FF0000>", "🐉🐉", "一二三四五六七八九十百千万",
};

/// The beginnings of what a broken line, an ad and an empty field of the test panel are meant to log.
constexpr const char* ExpectedLines[] = {
    "Connection failed", "Receiving failed",        "onAdLoaded", "onRewarded", "onClosed",
    "barclick",          "The field TestFunction/",
};

int GetSetting(const char* name, int otherwise)
{
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : otherwise;
}

std::shared_ptr<Player> MakePlayer(const Character& character)
{
    const std::int64_t now = Utility::GetTimestamp();
    auto player =
        character.Level == LateLevel ? DevServer::MakeLateGamePlayer(now) : DevServer::MakeNewPlayer("青玄子", 1, now);
    player->IsTestGroup = character.IsTestGroup;
    if (character.Level != LateLevel)
    {
        player->Level = player->Exp.Level = character.Level;
        player->DunWuDian = character.Level * 20;
        player->Restore();
        player->Exp.CurrentExp = player->Exp.UpgradeExp * 30.0;
    }
    player->Restore();
    return player;
}

}

/// Clicks and types on whatever is in front, lets time pass and breaks the line, all by a seed. The environment's
/// VANTREL_RANDOM_SEED and VANTREL_RANDOM_STEPS make it a longer or another run.
class RandomPlayerTest : public ScreenTest, public testing::WithParamInterface<Character>
{
protected:
    RandomPlayerTest()
    {
        // The server renews the chances at midnight, which must come at the same step of every run.
        Clock.Advance(24h - std::chrono::milliseconds(Utility::GetTimestamp()) % 24h + 12h);
        world.Accounts.Add(UserName, Password, MakePlayer(GetParam()));
        Config::AdConfigs = {{.Name = "GDT", .AppId = "1", .VideoId = "1", .Priority = 100}};
        Ad::Init();
        GoOnline([this] { server.Serve(); });
    }

    ~RandomPlayerTest() override
    {
        NetworkWrapper::Disconnect();
        Config::AdConfigs.clear();
        Ad::Init();
    }

    void Step()
    {
        const FrontScreen front = Look();
        if (front.Name == "LoadingPanel")
            Pass(2s);
        else if (front.Name == "Login" && OneIn(6))
            LogIn();
        else if (OneIn(10))
            Pass(random.Pick(std::array<std::chrono::milliseconds, 8>{300ms, 1s, 3s, 6s, 6s, 11s, 70s, 40min}));
        else
            WorkAControl(front);
        if (OneIn(line == Line::Sound ? 70 : 6))
            ChangeLine();
    }

    /// A player whose line is sound again is back in the game, with the level that the server holds.
    void ExpectRecovery()
    {
        server.SetLine(Line::Sound);
        for (int turn = 0; turn < 12; ++turn)
            Pass(5s);
        EXPECT_NE(Look().Name, "LoadingPanel");
        if (!Game::Login)
            return;
        EXPECT_TRUE(NetworkWrapper::Connected);
        EXPECT_EQ(Global::Player->Level, world.Accounts.Find(Game::Username)->Player->Level);
    }

    std::string Report() const
    {
        std::vector<std::string> missed;
        for (const auto& [typeName, path] : Game::AppSetting.TemplatesPath)
        {
            const bool isFeatureRow = path.ends_with("PracticeFeatureItem");
            const bool isSeen = seen.contains(typeName) ||
                                (!path.ends_with("PracticeFeature") && seen.contains(Split(path, "/").back()));
            if (!isSeen && !isFeatureRow && Game::CreateInstace<IUI>(typeName))
                missed.push_back(Split(typeName, ".").back());
        }
        return fmt::format("Seed {} saw all screens but {}: {}", seed, missed.size(), Join(missed, " "));
    }

    const int seed = GetSetting("VANTREL_RANDOM_SEED", 1);
    /// What was done, oldest first.
    std::vector<std::string> history;
    /// How many steps began on each screen.
    std::map<std::string, int> stays;

private:
    bool OneIn(int count) { return random.Between(1, count) == 1; }

    /// Checks what is shown and what was logged.
    FrontScreen Look()
    {
        const std::vector<Pilot::NodeInfo> nodes = Pilot::GetNodes();
        for (const Pilot::NodeInfo& node : nodes)
        {
            seen.insert(node.Path.substr(node.Path.rfind('/') + 1));
            for (const char* gap : {"{0}", "{1}", "{2}"})
                if (node.Text.find(gap) != std::string::npos)
                    ADD_FAILURE() << node.Path << " shows " << node.Text;
        }
        for (const std::string& logged : TakeLog())
            if (std::ranges::none_of(ExpectedLines, [&](const char* start) { return logged.starts_with(start); }))
                ADD_FAILURE() << "Logged: " << logged;

        if (!Game::ShowLoadingUI)
            loadingSince = Engine::Clock::Steady();
        EXPECT_TRUE(Engine::Clock::Steady() - loadingSince < LongestLoading) << "The loading panel stays";
        return FrontScreen(nodes);
    }

    /// The type of the frontmost page, which tells apart the pages of one template.
    static std::string GetFrontPage()
    {
        std::string page;
        for (const auto& screen : Game::GetShownScreens())
            if (const auto& ui = dynamic_cast<const BaseUI&>(*screen->GetIdentity()); ui.IsReturnable())
                page = ui.GetTypeName();
        return page;
    }

    /// Favours what has been tried least, and the ways to the screens that have been seen least.
    double GetWeight(const std::string& place, const FrontScreen& front, const FrontScreen::Control& control)
    {
        // It would end the run.
        if (control.Path.ends_with("/ButtonDelete"))
            return 0;
        // Half of all pages lie behind it.
        if (control.Path.ends_with("/ButtonPractice"))
            return 3;
        if (control.Path.ends_with("/ButtonReturn"))
            return place.ends_with("PracticeUI") ? 0.3 : 0.6;
        const Experience& known = experience[place + control.Path];
        const double weight = std::max(3.0 / (1 + known.Tries), known.IsDoor ? 0.5 : 0.15);
        return weight / std::sqrt(front.Counts.at(control.Path));
    }

    void WorkAControl(const FrontScreen& front)
    {
        const std::string page = GetFrontPage();
        seen.insert(page);
        ++stays[front.Name];
        ASSERT_FALSE(front.Controls.empty()) << "Nothing to click on " << front.Name;
        std::vector<double> bounds;
        double total = 0;
        for (const FrontScreen::Control& control : front.Controls)
            bounds.push_back(total += GetWeight(page, front, control));
        const auto& control =
            GetAt(front.Controls, std::ranges::upper_bound(bounds, random.Fraction() * total) - bounds.begin());

        const bool wantsWord = control.Path.find("Name") != std::string::npos ||
                               control.Path.find("Password") != std::string::npos || OneIn(5);
        const std::string text = !control.IsField ? "" : wantsWord ? random.Pick(Words) : random.Pick(Numbers);
        history.push_back(fmt::format("{} {} {}", control.Path, control.Index, text));
        Experience& known = experience[page + control.Path];
        ++known.Tries;
        if (!control.Work(text))
            return;
        // An impatient second click, before the screen has had a frame.
        if (OneIn(8))
        {
            history.emplace_back("again");
            control.Work(text);
        }
        Settle();
        known.IsDoor |= GetFrontPage() != page;
    }

    void LogIn()
    {
        history.emplace_back("log in");
        // The player may have changed it.
        world.Accounts.Find(UserName)->Password.Set(Password);
        Click("ButtonTabLogin");
        Type("LoginPanel/PanelUserName/InputFieldUserName", UserName);
        Type("LoginPanel/PanelPassowrd/InputFieldPassword", Password);
        Click("ButtonLogin");
    }

    void Pass(std::chrono::milliseconds span)
    {
        if (line != Line::Sound)
            span = std::min<std::chrono::milliseconds>(span, 20s);
        history.push_back(fmt::format("wait {} ms", span.count()));
        // Several relogins in one frame would race, so the frames are short until a lost connection is back.
        const auto frame = std::min<std::chrono::milliseconds>(span / 5, 5s);
        for (auto passed = 0ms; passed < span;)
        {
            const auto next = passed < LongestLoading ? frame : span - passed;
            Frame(next);
            Serve();
            passed += next;
            if (!Game::ShowLoadingUI)
                loadingSince = Engine::Clock::Steady();
        }
        Settle();
    }

    void ChangeLine()
    {
        const bool heals = line == Line::Down || (line != Line::Sound && OneIn(2));
        line = heals                 ? Line::Sound
               : line != Line::Sound ? Line::Down
                                     : random.Pick(std::array{Line::Slow, Line::Slow, Line::Stuck, Line::Down});
        history.push_back(fmt::format("line {}", static_cast<int>(line)));
        server.SetLine(line);
        // A reincarnation or the test panel may have taken the character far from its stage of the game.
        if (line == Line::Down && OneIn(2))
            world.Accounts.Find(UserName)->Player = MakePlayer(GetParam());
        if (heals && OneIn(2))
            Pass(40s);
    }

    struct Experience
    {
        int Tries = 0;
        bool IsDoor = false;
    };

    DevServer::Random random{static_cast<std::uint32_t>(seed)};
    DevServer::World world{{.Seed = static_cast<std::uint32_t>(seed), .GetVersion = [] { return Game::Version; }}};
    UnreliableServer server{world};
    Line line = Line::Sound;
    std::map<std::string, Experience> experience;
    /// The names of nodes and the types of pages.
    std::set<std::string> seen;
    Engine::Clock::SteadyTime loadingSince;
};

TEST_P(RandomPlayerTest, BreaksNothing)
{
    const int steps = GetSetting("VANTREL_RANDOM_STEPS", ShortRunSteps);
    for (int step = 0; step < steps && !HasFailure(); ++step)
        Step();
    if (!HasFailure())
        ExpectRecovery();

    std::puts(Report().c_str());
    if (HasFailure())
    {
        const std::vector last(history.end() - std::min<std::ptrdiff_t>(std::ssize(history), 40), history.end());
        FAIL() << "The last of " << history.size() << " actions:\n" << Join(last, "\n");
    }
    EXPECT_GE(stays.size(), 5u) << "The player hardly got anywhere";
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayerTest, testing::ValuesIn(Characters),
                         [](const auto& info) { return info.param.Name; });

}
