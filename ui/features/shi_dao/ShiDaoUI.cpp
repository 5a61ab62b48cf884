/*
 * Runs the trials page: it sends duels, challenges and boost requests, and draws the counts and
 * the duel log. A click on duel or challenge disables its button and sends the request; the answer
 * comes back as BATTLE, where BattleCallback warns or shows the replay and raises the day's count.
 * The same message redraws the page, and UpdateCore enables both buttons again. BuildLog composes
 * the log into shiDaoLog, which UpdateCore only prints.
 */
#include "ui/features/shi_dao/ShiDaoUI.h"

#include "client/queues/AdAdaptor.h"
#include "data/rules/DataValidation.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/features/world_boss/WordBossUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char DuelButton[] = "PanelSuiJiShiDao/ButtonSuiJi";
constexpr char ChallengeButton[] = "ButtonTiaoZhang";

// A duel's line: year, player, ordinal, the gap in levels (but not between equals), enemy, amount, resource, and two
// colours.
// clang-format off
constexpr char WinGt[] = "第<color={7}>{0}</color>年,<color={7}>{1}</color>第{2}次试道，经过苦苦战斗，终于战胜了<color={7}>高{3}阶</color>的<color={7}>{4}</color>，获得了<color={8}>{5}{6}</color>";
// With no gap to tell, the arguments after the ordinal move down by one: the enemy is {3} here but
// {4} in the lines for unequal levels, and the colours are {6} and {7}. DescribeDuel must pass its
// arguments to match.
constexpr char WinEq[] = "第<color={6}>{0}</color>年,<color={6}>{1}</color>第{2}次试道，经过苦苦战斗，略胜一筹<color={6}>同阶</color>的<color={6}>{3}</color>，获得了<color={7}>{4}{5}</color>";
constexpr char WinLt[] = "第<color={7}>{0}</color>年,<color={7}>{1}</color>第{2}次试道，经过一番战斗，轻易战胜了<color={7}>低{3}阶</color>的<color={7}>{4}</color>，获得了<color={8}>{5}{6}</color>";
constexpr char LooseGt[] = "第<color={7}>{0}</color>年,<color={7}>{1}</color>第{2}次试道，经过一番战斗，最后遗憾败于<color={7}>高{3}阶</color>的<color={7}>{4}</color>，获得了<color={8}>{5}{6}</color>";
constexpr char LooseEq[] = "第<color={6}>{0}</color>年,<color={6}>{1}</color>第{2}次试道，经过苦苦战斗，略逊一筹<color={6}>同阶</color>的<color={6}>{3}</color>，获得了<color={7}>{4}{5}</color>";
constexpr char LooseLt[] = "第<color={7}>{0}</color>年,<color={7}>{1}</color>第{2}次试道，经过苦苦战斗，竟然败于<color={7}>低{3}阶</color>的<color={7}>{4}</color>，获得了<color={8}>{5}{6}</color>";
// clang-format on

bool HasChance(const Player& player, int usedToday)
{
    // The count is of trials already used, so with a limit of 10 the tenth is allowed at 9 and the
    // next refused at 10. The test group has no limit here.
    return usedToday < GameData::Instance.CommonConfig.DailyShiDaoCount || player.IsTestGroup;
}

// Chooses one of six lines by the result and by the enemy's lead in levels. Level 12 against 15
// gives a lead of 3, hence WinGt or LooseGt; 15 against 12 gives -3, and since the line itself
// says "低", only the absolute 3 is printed.
std::string DescribeDuel(const ShiDaoLog& duel, const std::string& playerName)
{
    const auto year = Helper::GetAgeInYears(static_cast<double>(duel.Age));
    const std::string resource = Constant::GetResourceName(duel.RewardsType);
    // Widening one side first keeps the difference of two ints from overflowing.
    const std::int64_t lead = std::int64_t{duel.EnemeyLevel} - duel.Level;
    if (lead == 0)
        return Format(duel.IsWinner ? WinEq : LooseEq, year, playerName, duel.Times, duel.EnemeyName, duel.Rewards,
                      resource, Colors::Green, Colors::Green);
    const char* won = lead > 0 ? WinGt : WinLt;
    const char* lost = lead > 0 ? LooseGt : LooseLt;
    return Format(duel.IsWinner ? won : lost, year, playerName, duel.Times, std::abs(lead), duel.EnemeyName,
                  duel.Rewards, resource, Colors::Green, Colors::Green);
}

}

void ShiDaoUI::StartCore()
{
    OnClick(DuelButton, [this] { BiShiClick(); });
    OnClick(ChallengeButton, [this] { TiaoZhanClick(); });
    OnClick("PanelShiDaoAd/ButtonAd", [this] { AdClick(); });
    OnClick("ButtonFuMo", [this] { FuMoClick(); });
    SetVisible("ButtonFuMo", player->GetLevelOrLunHuiLevel() > WorldBoss::ActivedLevel);
    FormatText("Header/TextName", player->Location().Name);

    RedrawOn(Messages::JIFENCHANGED, Messages::SHIDAOBUFFCHANGED, Messages::BATTLE);
    // UpdateCore prints the stored text, so a redraw alone would repeat the old log; the text has
    // to be built anew as well.
    On(Messages::JIFENCHANGED, [this] { BuildLog(); });
    OnRecord<BattleResponseModel>(Messages::BATTLE, [this](const auto& battle) { BattleCallback(battle); });
    // The log must be built once by hand, as no message has asked for it yet.
    BuildLog();
}

void ShiDaoUI::UpdateCore()
{
    // Lifts the lock that a click has set. As every BATTLE message asks for a redraw, a refused
    // duel frees the buttons too.
    Require<Button>(DuelButton).SetInteractable(true);
    Require<Button>(ChallengeButton).SetInteractable(true);

    const CommonConfig& config = GameData::Instance.CommonConfig;
    const ShiDao& trials = player->ShiDao;
    const int duels = Add(trials.TotalShiDaoWinCount, trials.TotalShiDaoDefeatCount);
    // Without duels the rate is 0 instead of a division by zero. The 100.0 makes the division a
    // floating one: 3 wins in 4 duels show as 75.00%.
    const double winRate = duels == 0 ? 0 : 100.0 * trials.TotalShiDaoWinCount / duels;
    SetText("PanelSuiJiShiDao/TextCount", fmt::format("{}/{}【{:.2f}%】【{}/{}】", trials.TotalShiDaoWinCount, duels,
                                                      winRate, trials.ShiDaoCount, config.DailyShiDaoCount));
    SetText("PanelGuDingShiDao/TextTianDao", trials.JiFen);
    const std::string boost = trials.BuffPercent <= 0 ? "无增益" : fmt::format("所有属性增加{}%", trials.BuffPercent);
    SetText("PanelShiDaoAd/TextDescription", fmt::format("{}/1 {}", trials.BuffCount, boost));
    SetText("TextShiDaoLog", shiDaoLog);

    const WorldBoss& boss = player->WorldBoss;
    SetText("PanelShiJieBoss/TextCount",
            fmt::format("{}/{}【{}/{}】", boss.TotalWinCount, Add(boss.TotalWinCount, boss.TotalDefeatCount),
                        boss.AttackCount, config.DailyWorldBossCount));
}

void ShiDaoUI::BiShiClick()
{
    if (!HasChance(*player, player->ShiDao.ShiDaoCount))
        return Warn("当日比试机会已用完，道友请潜心修炼，越战越勇");
    // Disabled before sending, so that a second click cannot send another duel until the next
    // redraw.
    Require<Button>(DuelButton).SetInteractable(false);
    SendCommonRequest(RequestType::BiShi);
}

void ShiDaoUI::TiaoZhanClick()
{
    if (!HasChance(*player, player->ShiDao.TiaoZhanCount))
        return Warn("当日挑战机会已用完，请道友百年后再来");
    Require<Button>(ChallengeButton).SetInteractable(false);
    SendCommonRequest(RequestType::ShiDaoTiaoZhan, GetInput("InputFieldUserName"));
}

// The check comes before the ad, so nobody watches one for a boost that the rules already refuse.
// Both ways end in the same `send`: at once for players without ads, otherwise handed to WatchAd
// after the player agrees. It captures nothing, so it can outlive this call.
void ShiDaoUI::AdClick()
{
    if (!Check(DataValidation::ValidateShiDaoBuff(*player)))
        return;
    const auto send = [] { SendCommonRequest(RequestType::AddShiDaoBuff); };
    if (AdAdaptor::IsAdFree())
        send();
    else
        Confirm("开启天道之力，即将观看广告，确定继续？", [this, send] { WatchAd(send); });
}

void ShiDaoUI::FuMoClick()
{
    if (player->GetLevelOrLunHuiLevel() < WorldBoss::ActivedLevel)
        return Warn("境界不足，请潜心修炼");
    UIManagerAdaptor::ShowUI<WordBossUI>();
}

void ShiDaoUI::BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle)
{
    // Takes the counter by reference, so that one lambda serves both kinds of trial. Raising the
    // count here lets the next HasChance include this battle.
    const auto replay = [&](int& usedToday) {
        usedToday = Add(usedToday, 1);
        BattleRecordUI::Show(battle);
    };
    switch (battle->BattleType)
    {
    case BattleResultType::None:
        return Warn("对手不存在或者已经不在当前界面，请道友飞升后再尝试");
    case BattleResultType::NoCount:
        return Warn("当日试道次数已用完，请道友百年后再来");
    case BattleResultType::BiShi:
        return replay(player->ShiDao.ShiDaoCount);
    case BattleResultType::TiaoZhanNormal:
        return replay(player->ShiDao.TiaoZhanCount);
    // Battles of other pages, such as a spirit's challenge, come under the same message and are
    // left to them.
    default:
        return;
    }
}

void ShiDaoUI::BuildLog()
{
    shiDaoLog.clear();
    auto& duels = player->ShiDao.BattleLog;
    // Walks backwards, so the last entry of BattleLog stands at the top.
    for (auto duel = duels.rbegin(); duel != duels.rend(); ++duel)
    {
        // A level of 0 stands for one not filled in, and would make the gap as large as the
        // enemy's whole level. The player's present level is written into the entry itself, so
        // later rebuilds keep it even after the player has risen.
        if (duel->Level == 0)
            duel->Level = player->Level;
        shiDaoLog += DescribeDuel(*duel, player->Name) + Helper::NewLine;
    }
}

}
