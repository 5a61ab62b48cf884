/*
 * Feeds extreme numbers and overlong names to the screens and checks what they log. For each page
 * template the test signs in with untouched answers, then spoils the player in memory and every
 * later answer through the Tamper hook, opens the page, works its controls and lets time pass. One
 * Spoiler with one random sequence serves the whole test, so what a page gets depends on the seed
 * and on all that was drawn for the pages before it.
 */
#include "data/messages/Responses.h"
#include "host/ui/AppSetting.h"
#include "host/ui/Screens.h"
#include "tests/support/FrontScreen.h"
#include "tests/support/ScreenTest.h"
#include "tools/devserver/game/Random.h"

#include <set>

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

namespace
{

struct Case
{
    // Becomes the end of the test's name, so it must be unique and consist of characters that
    // GoogleTest accepts there.
    const char* Name;
    /// Each kind of number takes the value nearest to it.
    double Figure;
    /// The share of the figures that are replaced, and that of the ids and levels, without whose rows most screens
    /// give up before they compute anything.
    double Figures;
    double Keys;
    /// A spoilt player is refused most actions, so some cases spoil the answers alone.
    bool SpoilsPlayer = true;
};

constexpr Case Cases[] = {
    {"AllHighest", 1e308, 1, 0},
    {"AllLowest", -1e308, 1, 0},
    {"AllZero", 0, 1, 0},
    {"SomeHighest", 1e308, 0.3, 0.1},
    {"SomeNegative", -1, 0.5, 0.1},
    {"IdsWithoutRows", 46'341, 1, 1},
    {"HighestAnswers", 1e308, 0.8, 0.1, false},
    {"LowestAnswers", -1e308, 0.8, 0.1, false},
};

/// Replaces the numbers and names throughout a record.
class Spoiler
{
public:
    // The same case and seed repeat the same draws, provided that the same values are visited in
    // the same order.
    Spoiler(const Case& values, int seed) : values(values), random(static_cast<std::uint32_t>(seed)) {}

    void Spoil(Player& player)
    {
        // The login fails for a level without a row, so no screen ever meets one.
        const int level = player.Level;
        Visit(player, false);
        // The level is kept in two places, and the visit may have changed either, so both are put
        // back.
        player.Level = player.Exp.Level = level;
        // Recomputes what is derived from the spoilt values. Each call has its own try block, so a
        // failure in the first does not keep the second from running.
        for (const auto restore : {&Player::Restore, &Player::RestoreAttributes})
        {
            try
            {
                (player.*restore)();
            }
            catch (const Error&)
            {
                // As after a handler that failed: the screens go on with what was derived by then.
            }
        }
    }

    // Decodes the answer into the record of its type, spoils that and writes it back, so the bytes
    // stay well formed and only the values are extreme.
    void Spoil(std::vector<std::uint8_t>& answer)
    {
        const auto type = static_cast<ResponseType>(answer.at(0) | answer.at(1) << 8);
        // Takes a default record by value and compares its preset type with the answer's.
        // Returning true ends the fold below, so at most one record rewrites the answer.
        const auto spoilAs = [&](auto record) {
            if (record.MessageType != type)
                return false;
            record.FromBytes(answer);
            Visit(record, false);
            answer = record.ToBytes();
            return true;
        };
        // The player's own record passes unchanged. The common model is built with the answer's
        // type and therefore matches whatever is left, which is why it must stay last: placed
        // earlier, it would take answers that have a record of their own.
        if (type != ResponseType::PlayerInfo)
            std::apply([&](auto... records) { (spoilAs(records) || ...); },
                       std::tuple<OfflineRewardResponseModel, ExpResponseModel, PlayerUpgradeResponseModel,
                                  LogEventsResponseModel, RankingResponseModel, TianDaoGiftsResponseModel,
                                  LocationPopulationResponseModel, LocationZhongZuResponseModel, BattleResponseModel,
                                  ShiDaoStatusResponseModel, DaoGuoResponseModel, WorldBossStatusResponseModel,
                                  WorldBossLogResponseModel, MingGeItemResponseModel, MingGeItemChongZhuResponse,
                                  CommonResponseModel>({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                       CommonResponseModel(type)));
    }

private:
    // Tells ids and levels, which are replaced at the rate of Keys, from plain figures. A new
    // field that selects a row but fits none of these names would be spoilt at the rate of
    // Figures.
    static bool IsKey(std::string_view name)
    {
        return name.ends_with("Id") || name.ends_with("Level") || name == "Quality" || name == "LunHuis" ||
               name == "MadeItems" || name == "ChengHaos" || name == "ActiveLocation";
    }

    // Serves records that label their fields with an enum instead of a text. Enums without such
    // members compile too, and none of their fields counts as a key.
    template <typename Tag>
        requires std::is_enum_v<Tag>
    static bool IsKey(Tag tag)
    {
        if constexpr (requires { Tag::Id; })
            return tag == Tag::Id;
        if constexpr (requires { Tag::AttackerId; })
            return tag == Tag::AttackerId || tag == Tag::DefenderId;
        return false;
    }

    // Uses up one draw per call, so a field added to a record shifts all later draws of the same
    // seed.
    bool Hits(bool isKey) { return random.Fraction() < (isKey ? values.Keys : values.Figures); }

    // The order of the branches matters: bool is also integral, and a string would otherwise be
    // walked as a container of characters. A bool is left alone, and an enum always counts as a
    // key. Pointers and containers hand isKey on, so a list of ids is spoilt as ids, while the
    // fields of a nested record are judged by their own names.
    template <typename T>
    void Visit(T& value, bool isKey)
    {
        if constexpr (std::is_same_v<T, bool>)
            return;
        else if constexpr (std::is_enum_v<T>)
            value = Hits(true) ? T{Saturate<std::underlying_type_t<T>>(values.Figure)} : value;
        else if constexpr (std::is_integral_v<T>)
            value = Hits(isKey) ? Saturate<T>(values.Figure) : value;
        else if constexpr (std::is_floating_point_v<T>)
            value = Hits(isKey) ? static_cast<T>(std::clamp<double>(values.Figure, std::numeric_limits<T>::lowest(),
                                                                    std::numeric_limits<T>::max()))
                                : value;
        else if constexpr (std::is_same_v<T, std::string>)
            value = SpoilText(value);
        else if constexpr (requires(void (*field)()) { T::Fields(value, field); })
            T::Fields(value, [this](auto name, auto& field, auto...) { Visit(field, IsKey(name)); });
        else if constexpr (requires { value.reset(); })
        {
            // An empty pointer or optional stays empty.
            if (value)
                Visit(*value, isKey);
        }
        else if constexpr (requires { typename T::key_type; })
        {
            // Only the mapped values change. The key is already there, so the lookup inserts
            // nothing and the iteration stays valid.
            for (const auto& entry : value)
                Visit(value[entry.first], isKey);
        }
        else
        {
            for (auto& item : value)
                Visit(item, isKey);
        }
    }

    /// Many answers carry their figures in a text; a text without any counts as a name.
    std::string SpoilText(const std::string& text)
    {
        constexpr char Digits[] = "0123456789";
        // The name gains a stray brace, a colour tag that is never closed and 2000 wide letters,
        // which strains formatting, markup and layout at once. An empty text skips this and comes
        // back empty.
        if (!text.empty() && text.find_first_of(Digits) == std::string::npos)
            return Hits(false) ? text + "{9}{<color=" + std::string(2000, 'W') : text;
        std::string spoilt;
        for (std::size_t from = 0; from < text.size();)
        {
            // For "Exp:30|Dao:5" the first turn finds 30 at 4 to 6 and copies "Exp:" as it is; the
            // second starts at 6 and finds the 5. Behind the last digit both positions become the
            // text's size, which ends the loop.
            const std::size_t start = std::min(text.find_first_of(Digits, from), text.size());
            const std::size_t end = std::min(text.find_first_not_of(Digits, start), text.size());
            spoilt += text.substr(from, start - from);
            // The numbers of one digit are mostly ids.
            const bool hits = start < end && Hits(end - start == 1) && random.Fraction() < 0.5;
            // A number needs two lucky draws, so a share of 0.8 replaces about 40% of the longer
            // ones. A minus sign counts as text and stays: with -1, "-3" turns into "--1".
            spoilt += hits ? std::to_string(Saturate<int>(values.Figure)) : text.substr(start, end - start);
            from = end;
        }
        return spoilt;
    }

    Case values;
    DevServer::Random random;
};

}

/// Whatever a server sends may make a screen log a failure, but no worse. The sanitizers' build is the strict judge.
class HostileValuesTest : public ScreenTest, public testing::WithParamInterface<Case>
{
protected:
    /// Works one control of each path on the screen in front, and those of the dialogs that come up.
    void WorkEveryControl(int depth = 0)
    {
        const FrontScreen front;
        for (const FrontScreen::Control& control : front.Controls)
        {
            // These controls would leave the screen or close the dialog before the rest had their
            // turn.
            const bool leaves = control.Path.ends_with("/ButtonReturn") || control.Path.ends_with("/ButtonLogout") ||
                                control.Path.ends_with("/ButtonDelete") || control.Path.ends_with("/ButtonMask") ||
                                control.Path.ends_with("/ButtonNo");
            // Rows of a list share their paths, so only the first of them is worked.
            if (leaves || control.Index > 0)
                continue;
            // Remembered so that whatever this control brings up can be hidden again before the
            // next one.
            const auto before = Game::GetShownScreens();
            if (!control.Work("2147483647"))
                continue;
            Settle();
            const FrontScreen next;
            if (next.Name == "BattleRecord")
                Run(20s);
            // Goes into a new front screen only if its header has no return button, and at most
            // two levels below the page.
            if (next.Name != front.Name && depth < 2 && !next.Counts.contains(next.Name + "/Header/ButtonReturn"))
                WorkEveryControl(depth + 1);
            // Comes after the recursion, so that it also removes what was opened from within a
            // dialog.
            for (const auto& screen : Game::GetShownScreens())
                if (std::ranges::count(before, screen) == 0)
                    UIManager::HideIUI(screen);
            // Confirming may bring up another question, so this repeats until there is no button
            // left to press.
            while (FrontScreen::Control{"NormalDialog/ButtonYes"}.Work(""))
                Settle();
            UIManager::HideLoadingUI();
            Frame();
        }
    }

    void Run(std::chrono::milliseconds span)
    {
        // A span of 20 s becomes ten frames of 2 s, with the server's turn after each, so answers
        // arrive between frames.
        constexpr int Frames = 10;
        for (int frame = 0; frame < Frames; ++frame)
        {
            Frame(span / Frames);
            Serve();
        }
    }
};

TEST_P(HostileValuesTest, MakeEveryPageLogAtWorst)
{
    const char* seed = std::getenv("VANTREL_RANDOM_SEED");
    // Without the variable the seed is 1; a text that is no number ends the test with an
    // exception.
    Spoiler spoiler(GetParam(), seed ? ParseInt(seed).value() : 1);
    std::vector<std::string> pages = GetPages();
    pages.emplace_back("Vantrel.Client.UI.MainUI");
    std::set<std::string> templates;
    for (const std::string& page : pages)
    {
        // The practice features are one implementation.
        if (!templates.insert(Game::AppSetting.TemplatesPath.at(page)).second)
            continue;
        SCOPED_TRACE(page);
        // The hook of the page before must go first, or this login would receive spoilt answers.
        Tamper = nullptr;
        SignInLateGame();
        EXPECT_THAT(TakeLog(), IsEmpty()) << "A sound login leaves nothing of the page before";
        // Closes what the login opened before the player is spoilt, so that the page under test is
        // built from the spoilt values.
        UIManagerAdaptor::CloseAll();

        Tamper = [&](auto& answer) { spoiler.Spoil(answer); };
        if (GetParam().SpoilsPlayer)
            spoiler.Spoil(*Global::Player);
        Open(page);
        WorkEveryControl();
        Run(12s);
        Pilot::Draw();
        UIManagerAdaptor::CloseAll();
        // Failures that the program logs itself are accepted. A line that names a QML file, as
        // Qt's own warnings do, fails the test.
        EXPECT_THAT(TakeLog(), testing::Each(testing::Not(HasSubstr(".qml"))));
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileValuesTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.Name; });

}
