/*
 * Tests the rules of the game through a session, without a socket or a client. Requests go in as
 * bytes, and the tests read the answers or look straight at the server's character, with a manual
 * clock for all that takes time. They cover accounts and passwords, practice, limits and prices,
 * timed tasks, battles, rankings and broken input. The last one leaves the session aside and works
 * on the accounts file.
 */
#include "data/messages/RankType.h"
#include "engine/files/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/tools/devserver/game/WorldFixture.h"

#include <set>

namespace Vantrel::DevServer
{

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameSession : public WorldFixture
{
protected:
    std::vector<MessageBody> Send(const DataModel& request) { return session.Handle(request.ToBytes()); }

    /// The `Id` of the first answer.
    int Outcome(const DataModel& request) { return Required(ReadCommon(Send(request).at(0)).Id); }
    int LogIn(const std::string& userName, const std::string& password = "secret")
    {
        return Outcome(AuthenticateRequestModel(userName, password, "Android"));
    }

    Player& StartNewGame()
    {
        EXPECT_EQ(Outcome(RegisterRequestModel("new", "secret", "新人", 0)), 1);
        EXPECT_EQ(LogIn("new"), 1);
        // This refers to the server's own character, so the effects of later requests show in it.
        return PlayerOf("new");
    }

    /// The reason for which a request is refused; it must have changed nothing.
    std::string Refusal(const Ask& request, const Player& player)
    {
        // The caller must pass the server's own character and not a copy, or the comparison would
        // prove nothing.
        const std::string before = ToJson(player);
        const auto answers = Send(request);
        EXPECT_TRUE(ToJson(player) == before);
        return answers.size() == 1 ? ReadCommon(answers.front()).Message : "(not refused)";
    }
};

}

TEST_F(GameSession, RegistrationAndLoginTellTheirOutcomes)
{
    // Each request breaks one rule: a user name in use gives 2, a blank password 3, the character
    // names 云游子 and 青崖客 4, and a semicolon in the name 5.
    EXPECT_EQ(Outcome(RegisterRequestModel("late", "pw", "甲", 1)), 2);
    EXPECT_EQ(Outcome(RegisterRequestModel("other", " ", "甲", 1)), 3);
    EXPECT_EQ(Outcome(RegisterRequestModel("other", "pw", "云游子", 1)), 4);
    EXPECT_EQ(Outcome(RegisterRequestModel("other", "pw", "青崖客", 1)), 4);
    EXPECT_EQ(Outcome(RegisterRequestModel("other", "pw", "甲;乙", 1)), 5);
    // No account may be left behind by the refused registrations.
    EXPECT_EQ(LogIn("other", "pw"), 0);
    EXPECT_EQ(LogIn("late", "wrong"), 0);

    // The version is asked for at login and travels in the Name of the answer.
    world.GetVersion = [] { return "1.2.3"; };
    const auto answer = ReadCommon(Send(AuthenticateRequestModel("late", "secret", "Android")).at(0));
    EXPECT_EQ(answer.Id, 1);
    EXPECT_EQ(answer.Name, "1.2.3");
}

TEST_F(GameSession, OnlyTheLatestLoginOfALivingAccountIsAnswered)
{
    const Ask query(RequestType::PoJieStatus);
    EXPECT_THAT(Send(query), IsEmpty());
    LogIn("late");
    EXPECT_EQ(Send(query).size(), 1U);

    // This second session lasts for just one statement, yet its login shuts out the older session
    // for good, until that one logs in again.
    Session(world).Handle(AuthenticateRequestModel("late", "secret", "Android").ToBytes());
    // Five seconds are a practice interval, so a session still in force would have something to
    // report in its tick.
    Clock.Advance(5s);
    EXPECT_THAT(Send(query), IsEmpty());
    EXPECT_THAT(session.Tick(), IsEmpty());

    LogIn("late");
    Send(Ask(RequestType::DeleteAccount));
    EXPECT_THAT(Send(query), IsEmpty());
    EXPECT_EQ(LogIn("late"), 0);
}

TEST_F(GameSession, PasswordsChangeOnlyForWhoKnowsOne)
{
    EXPECT_EQ(Outcome(ResetPasswordByPwd2RequestModel("nobody", "second")), 3);
    EXPECT_EQ(Outcome(ResetPasswordByPwd2RequestModel("late", "")), 5);
    LogIn("late");
    // A wrong old password gives 1, a new one equal to the old gives 4, and a real change gives 2.
    EXPECT_EQ(Outcome(ResetPasswordRequestModel("wrong", "changed")), 1);
    EXPECT_EQ(Outcome(ResetPasswordRequestModel("secret", "secret")), 4);
    EXPECT_EQ(Outcome(ResetPasswordRequestModel("secret", "changed")), 2);
    EXPECT_EQ(Outcome(SetPassword2RequestModel("second")), 1);
    // The second password can be set once. The refused "third" must not replace it, which is why
    // it fails below where "second" succeeds.
    EXPECT_EQ(Outcome(SetPassword2RequestModel("third")), 0);
    EXPECT_EQ(LogIn("late", "secret"), 0);
    EXPECT_EQ(LogIn("late", "changed"), 1);

    EXPECT_EQ(Outcome(ResetPasswordByPwd2RequestModel("late", "third")), 5);
    EXPECT_EQ(Outcome(ResetPasswordByPwd2RequestModel("late", "second")), 2);
    // The reset request carries no new password, so the account opens with a fixed one afterwards.
    EXPECT_EQ(LogIn("late", "123456"), 1);
}

TEST_F(GameSession, PracticeCountsWholeIntervalsOnlineAndOfflineButNotInMeditation)
{
    // Level 1 gains 240 in an interval of five seconds.
    const Player& player = StartNewGame();
    // One millisecond short of an interval brings nothing.
    Clock.Advance(4999ms);
    EXPECT_THAT(session.Tick(), IsEmpty());
    // That makes 12 seconds: two whole intervals give 2 × 240 = 480, and 2 seconds are left over.
    Clock.Advance(7001ms);
    const auto tick = Decode<ExpResponseModel>(session.Tick().at(0));
    EXPECT_EQ(tick.Reason, "自动");
    EXPECT_EQ(tick.Current.ToDouble(), 480);

    // The 2 seconds left over count here too: 98 + 2 = 100 seconds, or 20 intervals, give 4800,
    // and 480 + 4800 = 5280.
    Clock.Advance(98s);
    const auto reward = Decode<OfflineRewardResponseModel>(Send(AuthenticateRequestModel("new", "secret", "")).at(1));
    EXPECT_EQ(reward.Time, 100'000);
    EXPECT_EQ(reward.Records.at(0).Number.ToDouble(), 4800);
    EXPECT_EQ(player.Exp.CurrentExp.ToDouble(), 5280);

    // It ends by itself after twelve hours, which at a comprehension of 110 bring 4752 points.
    Send(Ask(RequestType::StartMiJing));
    // A thirteenth hour at the same rate of 396 would make 5148 points, so 4752 shows the limit at
    // work. Practice brings nothing for the whole span, and the single tick settles all of it.
    Clock.Advance(13h);
    session.Tick();
    EXPECT_EQ(player.Exp.CurrentExp.ToDouble(), 5280);
    EXPECT_EQ(player.MiJingTask.StartTime, 0);
    EXPECT_EQ(player.DunWuDian, 4752);
}

TEST_F(GameSession, AnOrdinaryAccountKeepsToTheLimitsUntilTheNextDay)
{
    const Player& player = StartNewGame();
    EXPECT_EQ(Refusal(Ask(RequestType::AddExp, 60), player), "仅测试账号可以使用");
    EXPECT_EQ(Refusal(Ask(RequestType::AddLevel, 10, 10), player), "仅测试账号可以使用");
    // A negative amount must not turn the price into a gain.
    EXPECT_EQ(Refusal(Ask(RequestType::GanWu, {}, -5), player), "顿悟点不足，请潜心修炼");
    EXPECT_EQ(Refusal(Ask(RequestType::UpgradeDaoShu, 1), player), "境界不足，请潜心修炼");

    Send(Ask(RequestType::GetXianYuan));
    EXPECT_THAT(Refusal(Ask(RequestType::GetXianYuan), player), HasSubstr("每百年"));
    // Whatever the hour at which the test starts, 24 hours later it is the next day.
    Clock.Advance(24h);
    LogIn("new");
    EXPECT_EQ(player.XianYuan.Count, 0);
    EXPECT_EQ(player.TianDaoGifts.size(), 2U);
}

TEST_F(GameSession, ActionsCostWhatTheScreensShow)
{
    // The figures are prices, so a negative one is a refund.
    struct Case
    {
        Ask Request;
        int DunWuDian;
        int DaoXin = 0;
        int XianYuan = 0;
    };
    LogIn("late");
    const Player& player = PlayerOf("late");
    // The rows build on each other, because the character is not reset between them. UpgradeTianFu
    // brings the third talent to 9, for 7 × 9 = 63, and ResetTianFu then counts it at that level:
    // four fifths of 2478 are 1982.4, of which 1982 come back.
    for (const auto& [request, dunWuDian, daoXin, xianYuan] : {
             Case{Ask(RequestType::NingDao, 7, 2, 5), 820, 300, 300},
             Case{Ask(RequestType::SuDao, 4), 380, 155},
             Case{Ask(RequestType::HuaLing, 9, 3, 6), 324},
             Case{Ask(RequestType::RongZhuMingHun, 7, 2, 5), 820},
             Case{Ask(RequestType::UpgradeDaoShu, 1), 600},
             Case{Ask(RequestType::UpgradeXiangXing, 4), 91, 0, 26},
             Case{Ask(RequestType::UpgradeTianFu, 3), 504, 63},
             // The talents now stand at 21, 12 and 9: four fifths of 7 × (231 + 78 + 45) come back.
             Case{Ask(RequestType::ResetTianFu), 0, -1982},
         })
    {
        // Read through the reference, so a second call sees what the request has changed. The
        // clock stands still, and no practice or task mixes in.
        const auto held = [&] {
            return std::array{player.DunWuDian, player.DaoXin.TotalRequestedCount, player.XianYuan.TotalCount};
        };
        const auto before = held();
        Send(request);
        EXPECT_THAT(held(), ElementsAre(before[0] - dunWuDian, before[1] - daoXin, before[2] - xianYuan))
            << ToString(request.MessageType);
    }
}

TEST_F(GameSession, ATaskEndsWhenTheClientsCountdownDoes)
{
    LogIn("late");
    const Player& player = PlayerOf("late");
    Send(Ask(RequestType::WenDao));
    // The duration is scaled by the character's own time ratio, with the same method that the test
    // calls here. One millisecond before the end the status is still 1, and at the exact end it is
    // 0.
    Clock.Advance(std::chrono::milliseconds(player.GetMillisecondsByTimeRatio(600'000) - 1));
    EXPECT_EQ(Outcome(Ask(RequestType::WenDaoStatus)), 1);
    Clock.Advance(1ms);
    EXPECT_EQ(Outcome(Ask(RequestType::WenDaoStatus)), 0);
    EXPECT_GT(player.DaoYin.TotalDaoYin, 12'860);
}

TEST_F(GameSession, AWorldBossBattleFollowsItsStatusAndShowsEveryActionAndEffect)
{
    for (const bool wins : {true, false})
    {
        // A bare character of level 900 takes the place of the strong one, so that the second
        // round is lost.
        if (!wins)
            PlayerOf("late") = FromJson<Player>(R"({"Level":900,"Exp":{"Level":900}})");
        LogIn("late");
        const auto answers = Send(Ask(RequestType::AttackWorldBoss));
        EXPECT_EQ(GetType(answers.at(0)), ResponseType::WorldBossStatus);
        const auto battle = Decode<BattleResponseModel>(answers.at(1));
        EXPECT_EQ(battle.IsScuessful, wins);

        // The battle is fought again from its records, to see that they add up to the result. Side
        // 0 is the player and side 1 the boss. The starting hit points are the third field of each
        // member's text.
        std::array<double, 2> hp{};
        for (const int side : {0, 1})
            hp[side] = std::stod(Split(battle.Members.at(side), ":").at(2));
        std::set<DamageType> actions;
        std::set<int> effects;
        for (const BattleRecord& record : battle.Records)
        {
            actions.insert(record.DamageType);
            // Damage goes to the side that did not attack.
            hp[1 - record.AttackerId] -= record.Damage;
            for (const BuffItemRecord& effect : record.BuffItems)
            {
                effects.insert(effect.DaoFaId);
                // Effect 18 gives hit points to the attacker, 13 and 16 take them from it, and the
                // rest give a sign of 0, so their figure does not touch the hit points.
                const int sign = effect.DaoFaId == 18 ? 1 : -(effect.DaoFaId == 13 || effect.DaoFaId == 16);
                hp[record.AttackerId] += sign * effect.DaoFaDamage;
            }
            // Compared by address, so the loop must go over the records by reference.
            EXPECT_EQ(record.Killed, &record == &battle.Records.back());
        }
        // As an index, wins names the loser: 1 after a victory and 0 after a defeat. Exactly 0
        // means that the last blow is recorded with no more damage than there were hit points
        // left.
        EXPECT_EQ(hp[wins], 0);
        EXPECT_GT(hp[!wins], 0);
        EXPECT_EQ(actions.size(), 5U);
        EXPECT_THAT(effects, ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    }
}

TEST_F(GameSession, ARankingListsItsOwnCircleFromTheBestDown)
{
    // Adds the weak newcomer who is to come last, then goes on as the late player in the same
    // session.
    StartNewGame();
    LogIn("late");
    const auto rank = [&](RankType type) {
        std::vector<std::string> names;
        const auto ranking =
            Decode<RankingResponseModel>(Send(Ask(RequestType::Ranking, static_cast<int>(type))).at(0));
        for (const RankingRecord& record : ranking.RankingRecords)
        {
            names.push_back(record.Name);
            // Places count from 1 without a gap: after the first name is added, the size is 1 and
            // so must the Id be.
            EXPECT_EQ(record.Id, std::ssize(names));
        }
        return names;
    };
    EXPECT_THAT(rank(RankType::ZhongZu), ElementsAre("太虚真人", "云游子", "铁冠道人"));
    EXPECT_EQ(rank(RankType::SameArea).back(), "初入山门");
    EXPECT_EQ(rank(RankType::DaoHang).front(), "云游子");
    EXPECT_EQ(rank(RankType::DaoHang).back(), "新人");
}

TEST_F(GameSession, BrokenRequestsChangeNothing)
{
    LogIn("late");
    const std::string before = ToJson(PlayerOf("late"));
    // The bodies are empty, cut short, or filled with bytes that make no valid request.
    for (const MessageBody& body :
         std::vector<MessageBody>{{}, {9}, {9, 0}, {9, 0, 1}, {3, 0, 1, 200}, {255, 255, 1, 1}})
        session.Handle(body);
    EXPECT_TRUE(ToJson(PlayerOf("late")) == before);
    // An answer shows that the session has survived them and is still logged in.
    EXPECT_EQ(Outcome(Ask(RequestType::WenDaoStatus)), 0);
}

TEST_F(GameSession, TheAccountsFileHoldsNoPasswordAndADamagedOneIsLeftAlone)
{
    const Testing::TemporaryFolder folder;
    const auto file = folder / "accounts.json";
    Accounts saved(file);
    // Both passwords begin with "open", so one search of the file covers the two.
    saved.Add("late", "open sesame", MakeLateGamePlayer(0)).Password2.Set("open barley");
    saved.Save();
    EXPECT_EQ(Engine::Files::Read(file).find("open"), std::string::npos);

    // The Accounts object is gone at the end of this line, so what Find returns has to keep the
    // account alive by itself.
    const auto loaded = Accounts(file).Find("late");
    EXPECT_TRUE(loaded->Password.Matches("open sesame"));
    EXPECT_TRUE(ToJson(*loaded->Player) == ToJson(*saved.Find("late")->Player));

    // The first text breaks off in the middle of the JSON, and the second is valid JSON that lacks
    // the other fields. In both cases the error must name the file, and the file must keep its
    // content.
    for (const char* damaged : {"[{\"UserName\":", "[{\"UserName\":\"late\"}]"})
    {
        Engine::Files::Replace(file, damaged);
        EXPECT_THAT([&] { Accounts{file}; }, testing::ThrowsMessage<Error>(HasSubstr("accounts.json")));
        EXPECT_EQ(Engine::Files::Read(file), damaged);
    }
}

}
