/*
 * Checks that the client's copy of the character stays equal to the server's. A request goes to
 * the session as bytes, its answers go through the client's handlers, and the result is compared
 * with the player that a fresh login would deliver. Time moves on a manual clock, and what falls
 * due is applied in the same way. One test takes a late account through a long list of requests,
 * one raises a new character, and one sends random requests. The first also keeps account of the
 * request types that it has not sent.
 */
#include "client/Dialogs.h"
#include "client/Global.h"
#include "client/network/NetworkManager.h"
#include "tests/support/FreshClient.h"
#include "tests/support/LogCapture.h"
#include "tests/tools/devserver/game/WorldFixture.h"

#include <set>

namespace Vantrel::DevServer
{

namespace
{

using enum RequestType;
using testing::IsEmpty;

/// The stored fields, one to a line, without the two that only tell the time.
std::string DescribeStored(Player player)
{
    // The player is taken by value, so this clears a copy. Without it, mere passing of time would
    // look like a difference, or like the effect of a request.
    player.OfflineTimestamp = 0;
    player.Age = 0;
    // With one field to a line, a failed comparison prints a line-by-line difference instead of
    // two long texts.
    return Replace(ToJson(player), ",", "\n");
}

/// The real handlers of the client, fed by a session.
class InStep : public WorldFixture, protected Testing::FreshClient
{
protected:
    InStep()
    {
        Client::Dialogs::ShowRewards = [](const std::string&, const std::string&) {};
    }

    void LogIn(const std::string& userName)
    {
        // The bytes are kept, because each later comparison logs in again with them.
        credentials = AuthenticateRequestModel(userName, "secret", "Android").ToBytes();
        Apply(session.Handle(credentials));
        // Answers arrive here by direct calls, so a relogin of the client's own must not come in
        // between when the clock moves.
        Client::NetworkManager::StopReloginTimer();
    }

    void Apply(const std::vector<MessageBody>& answers)
    {
        for (const MessageBody& answer : answers)
            Client::NetworkManager::Receive(answer);
    }

    void Wait(std::chrono::milliseconds span)
    {
        Clock.Advance(span);
        Apply(session.Tick());
    }

    std::vector<MessageBody> Exchange(const DataModel& request)
    {
        // Noted before the answer is known, so refused requests count as sent too.
        sent.insert(RequestType{request.Type()});
        auto answers = session.Handle(request.ToBytes());
        Apply(answers);
        // Handlers come first, then the part that a screen would do, so that both are in place
        // before a comparison.
        if (!answers.empty())
            DoAsTheScreensDo(request, answers.front());
        return answers;
    }

    // Logs in again on the same session and decrypts the player from the first answer. This login
    // is not applied to the client, whose player is still the one built up answer by answer. A
    // line in the captured log fails the check as well, and goes on failing it, since the log is
    // not cleared here.
    void ExpectThePlayerOfAFreshLogin()
    {
        const auto fresh =
            FromJson<Player>(Helper::DecryptString(ReadCommon(session.Handle(credentials).at(0)).Message));
        EXPECT_EQ(DescribeStored(*Client::Global::Player), DescribeStored(fresh));
        EXPECT_THAT(log.GetLines(), IsEmpty());
    }

    /// The request must be answered, and not by a refusal.
    void Do(const DataModel& request)
    {
        SCOPED_TRACE(ToString(RequestType{request.Type()}));
        const auto answers = Exchange(request);
        ASSERT_THAT(answers, testing::Not(IsEmpty()));
        // A refusal is an answer of type Message. An outcome code that reports a failure has
        // another type and passes, which matters for the password requests.
        EXPECT_NE(GetType(answers.back()), ResponseType::Message) << ReadCommon(answers.back()).Message;
        ExpectThePlayerOfAFreshLogin();
    }

    /// The request must also change the character.
    void Change(const DataModel& request)
    {
        const std::string before = DescribeStored(*Client::Global::Player);
        Do(request);
        // EXPECT_TRUE keeps two complete characters out of the failure text.
        EXPECT_TRUE(DescribeStored(*Client::Global::Player) != before) << ToString(RequestType{request.Type()});
    }

    /// Starts a timed task, and asks for its status before and after its end.
    void RunTask(const Ask& start, RequestType status, std::chrono::milliseconds duration = 5s)
    {
        Change(start);
        Do(Ask(status));
        // The tick is applied before the next Change takes its snapshot, so the gain must come
        // from the status request itself.
        Wait(duration);
        Change(Ask(status));
    }

    std::set<RequestType> sent;

private:
    /// Two answers are applied by a screen and not by a handler.
    static void DoAsTheScreensDo(const DataModel& request, const MessageBody& answer)
    {
        Player& player = *Client::Global::Player;
        // The comparison adds 1 for a battle of that type and 0 for any other.
        if (GetType(answer) == ResponseType::Battle)
            player.ZhongZu.TiaoZhanCount +=
                Decode<BattleResponseModel>(answer).BattleType == BattleResultType::TiaoZhanZuZhang;
        if (GetType(answer) == ResponseType::ChangeDaoHao && ReadCommon(answer).Id == 2)
        {
            // The cast throws for a request that is not an Ask, so a rename has to be sent as one.
            player.Name = dynamic_cast<const Ask&>(request).Name;
            // Renames that come with LunHuis are used up first, and bought ones after that. With
            // two LunHuis and one use, this rename raises the uses to 2, and the next one lowers
            // GongDeChangeNameCount.
            if (player.LunHui.UsedLunHuiCount < std::ssize(player.LunHui.LunHuis))
                ++player.LunHui.UsedLunHuiCount;
            else
                --player.GongDeChangeNameCount;
        }
    }

    MessageBody credentials;
    Testing::LogCapture log;
};

}

TEST_F(InStep, TheLateGameAccountCanDoEverythingAndTheClientFollows)
{
    LogIn("late");
    for (const Ask& query :
         {Ask(PoJieStatus), Ask(DaoZhongStatus), Ask(LocationPopulations, 9), Ask(GetGift), Ask(LocationZhongZuStatus),
          Ask(GetMiJingStatus), Ask(GetWorldBossInfo, 9), Ask(WorldBossLogs)})
        Do(query);
    for (int kind = 1; kind <= 7; ++kind)
        Do(Ask(Ranking, kind));

    RunTask(Ask(WuDao, 6), UpdateWuDao);
    // Started a second time, to see that a finished task leaves room for the same one again.
    RunTask(Ask(WuDao, 6), UpdateWuDao);
    RunTask(Ask(RongHeTianDao, 1), UpdateRongHeTianDao);
    Change(Ask(AutoRongHeStatus));
    RunTask(Ask(AutoRongHeTianDao, 1), UpdateRongHeTianDao);
    RunTask(Ask(DaoHangWuDao, 2, 3), DaoHangWuDaoStatus);
    RunTask(Ask(ExploreFuDi, 9), FudiStatus);
    RunTask(Ask(SweepFudi, 8, 20), SweepFudiStatus);
    RunTask(Ask(WenDao), WenDaoStatus);
    RunTask(Ask(QianNeng, 8, 4), QianNengStatus);
    RunTask(Ask(XunDao), XunDaoStatus);
    RunTask(Ask(ZhuZaoMingGe, 8), ZhuZaoMingGeStatus);
    Change(Ask(AutoZhuZaoMingGeStatus));
    RunTask(Ask(AutoZhuZaoMingGe, 7), ZhuZaoMingGeStatus);
    RunTask(Ask(ShouHuJinDi, 3), GetShouHuJinDiStatus, 30s);
    // Each pair holds the request that begins and the one that ends. GetQiLing does both, so it
    // appears twice.
    for (const auto& [start, stop] :
         {std::pair(Ask(StartMiJing), Ask(StopMiJing)), {Ask(GetQiLing, 7), Ask(GetQiLing, 7)}})
    {
        Change(start);
        Wait(3min);
        Change(stop);
    }

    // clang-format off
    for (const Ask& action : {
        // The list is one course through one character's life, and its order matters: an action
        // finds what the earlier ones left. GongDeBuyChangeName precedes ChangeDaoHao, and
        // UpgradeTianFu and ActiveTianFu precede ResetTianFu. RequestType::LunHui ends the late
        // game, so just AutoPractice follows it.
        Ask(UpgradePractice, 35, 1), Ask(UpgradePractice, 36, 16), Ask(GanWu, {}, 5), Ask(AddExp, 60),
        Ask(ViewAd, 0), Ask(GetXianYuan), AskByName(GetGift, "dawn"), AskByName(GetGift, "elder"),
        Ask(ActiveChengHao, 3, 6), AskByName(RequestType::DingZhiChengHao, "自在"), Ask(ActiveDingZhiChengHao, 1),
        Ask(GongDeBuyChangeName), Ask(GongDeBuyChangeZhongZu), AskByName(ChangeDaoHao, "新名"),
        Ask(UpgradeDaoGuo, 2), Ask(JiHuoDaoGuo, 2), Ask(SuDao, 4), Ask(YuDao, 4), Ask(HuaDao, 10), Ask(SellDaoGuo, 9),
        Ask(HeDao, 7, 2, 2), Ask(NingDao, 7, 2, 5), Ask(HuaLing, 9, 3, 6), Ask(HuaLing, 3, 1, 1),
        Ask(ActiveMingGe, 3, 8), Ask(CuiLianMingGeBuffItem, 8, 3, 1), Ask(ChongZhuMingGe, 3, 8), Ask(ShengJieMingGe, 3, 8),
        Ask(RongLianMingGe, 2, 8), Ask(RongLianMingHun, 7, 3, 2), Ask(RongZhuMingHun, 7, 1, 5),
        Ask(UpgradeDaoShu, 5), Ask(UpgradeDaoFa, 14), Ask(UpgradeDaoFa, 3), Ask(JiHuoDaoFa, 4, 2), Ask(JiHuoDaoFa, 1, 0),
        Ask(MoveDaoFa, 2, 1), Ask(MoveDaoFa, 11, -1),
        Ask(UpgardeQiDao), Ask(UpgardeLuDing), Ask(UpgardeZhuangBei, 1), Ask(EnhanceZhuangBei, 1), Ask(TiaoZhanQiLing, 9),
        Ask(UpgradeXiangXing, 5), Ask(ResetXiangXing), Ask(UpgradeTianFu, 2), Ask(ActiveTianFu, 2), Ask(ResetTianFu),
        Ask(AddShiDaoBuff), Ask(BiShi), AskByName(ShiDaoTiaoZhan, "紫烟"), Ask(AttackWorldBoss), Ask(GetJiYuan, 9, 1),
        Ask(TiaoZhanJinDi, 3), Ask(TiaoZhanJinDi, 4), Ask(TiaoZhanZuZhang), Ask(ChangeZhongZu, 2),
        Ask(GetDaoZhong), Ask(PoJie), Ask(UpgradePlayer), Ask(AddLevel, 9, 80), Ask(UpgradePlayer),
        Ask(RequestType::LunHui, 5), Ask(AutoPractice, 20)})
        Change(action);
    // clang-format on
    EXPECT_EQ(Client::Global::Player->Level, 21);
    Change(SetPassword2RequestModel("second"));
    // A wrong old password gets an outcome code and leaves the character as it was, hence Do and
    // not Change.
    Do(ResetPasswordRequestModel("wrong", "new"));
    EXPECT_THAT(Troubles, IsEmpty());

    // What is left over is answered before a login, ends the account, has no answer, or is sent by no screen.
    std::vector<RequestType> leftOver;
    // A number without a name is printed as the number itself, which is how gaps are skipped. A
    // newly named type below 200 therefore fails this test until it is either sent above or
    // entered in the list below.
    for (std::int16_t number = 0; number < 200; ++number)
        if (const RequestType type{number}; ToString(type) != std::to_string(number) && !sent.contains(type))
            leftOver.push_back(type);
    EXPECT_THAT(leftOver,
                testing::UnorderedElementsAre(Authenticate, Register, ResetPasswordByPwd2, DeleteAccount, Heartbeat,
                                              UpgradeSkill, MultiplyExp, RetreiveGift, DaoGuoStatus));
}

TEST_F(InStep, ANewCharacterGrowsUpAndTheClientFollows)
{
    session.Handle(RegisterRequestModel("new", "secret", "新人", 0).ToBytes());
    LogIn("new");
    Wait(5s);
    Change(Ask(ViewAd, 1));
    Change(Ask(GetXianYuan));
    RunTask(Ask(ExploreFuDi, 1), FudiStatus, 90s);
    RunTask(Ask(WuDao, 1), UpdateWuDao, 1h);
    // No time passes between these upgrades, so the means for all eleven must have been gathered
    // by now.
    for (int level = 1; level <= 11; ++level)
        Change(Ask(UpgradePlayer));
    Change(Ask(UpgradePractice, 1, 1));

    // This changes the server's character behind the client's back, so the login on the next line
    // is needed to bring the two together again. Both levels are set alike.
    PlayerOf("new").Level = PlayerOf("new").Exp.Level = 402;
    LogIn("new");
    // Without a race of their own, a player has earned no standing with any race, and the server says so.
    Exchange(Ask(TiaoZhanJinDi, 1));
    // Do would fail on a refusal, so Exchange is used and the comparison is made by hand.
    EXPECT_EQ(ReadCommon(Exchange(Ask(ShouHuJinDi, 1)).at(0)).Message, "此功能在道友选择种族之后开启");
    ExpectThePlayerOfAFreshLogin();
    Change(Ask(ChangeZhongZu, 4));
    // With no dao path at all, each of these fights is lost.
    for (const Ask& fight : {Ask(TiaoZhanJinDi, 22), Ask(TiaoZhanZuZhang), Ask(BiShi), Ask(AttackWorldBoss)})
        Change(fight);
    EXPECT_EQ(Client::Global::Player->ShiDao.TotalShiDaoDefeatCount, 1);
    EXPECT_THAT(Troubles, IsEmpty());
}

TEST_F(InStep, RandomRequestsNeverPartTheClientFromTheServer)
{
    // As an ordinary account, the character is also held to the limits from which test accounts
    // are exempt.
    PlayerOf("late").IsTestGroup = false;
    LogIn("late");
    // The fixed seed gives the same requests from run to run of a build, so a failing step can be
    // found again.
    Random random(7);
    // An absent figure, zero, a negative one and both ends of the int range stand beside the usual
    // 1 to 9.
    const std::vector<std::optional<int>> oddFigures = {std::nullopt, 0, -1, 35, INT32_MAX, INT32_MIN};
    const auto roll = [&] { return random.Between(1, 6) == 1 ? random.Pick(oddFigures) : random.Between(1, 9); };
    // The loop stops at the first failure, before later steps bury it.
    for (int step = 1; step <= 2000 && !HasFailure(); ++step)
    {
        // These two would end the late game.
        const RequestType type{random.Between<std::int16_t>(4, 120)};
        if (type != DeleteAccount && type != RequestType::LunHui)
            Exchange(Ask(type, roll(), roll(), roll()));
        // With up to 20 seconds between requests, some arrive while a task of five seconds is
        // running and others after its end.
        Wait(std::chrono::seconds(random.Between(0, 20)));
        // A difference may be up to 100 steps old when it is found. A smaller interval narrows the
        // search.
        if (step % 100 == 0)
            ExpectThePlayerOfAFreshLogin();
    }
}

}
