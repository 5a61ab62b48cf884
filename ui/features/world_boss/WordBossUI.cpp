/*
 * Shows the boss of the player's location, the log of its kills and two totals, and sends the
 * attacks. StartCore asks for the boss and the log, and the handlers turn the answers into
 * bossInfo and bossLog, which UpdateCore shows. After an attack the rewards message leaves its
 * status in worldBossStatusResponse, and the battle message passes it on to the battle record.
 * Each battle message also asks for the boss and the log again.
 */
#include "ui/features/world_boss/WordBossUI.h"

#include "data/rules/DataValidation.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/features/world_boss/JiYuanUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char Scouting[] = "探查天魔中---";
// The arguments go by position: years, player, boss title, and last the colour, which is used
// twice as number 3. DescribeKills must keep that order.
constexpr char LogMessage[] =
    "第<color={3}>{0}</color>年,<color={3}>{1}</color>经过苦苦战斗，终于击杀了{2}，获得了额外机缘";

std::string GetBossTitle(const std::string& name, int stage, const LocationData& location)
{
    return Helper::GetColoredText(name, location.ColorId) + Helper::DotSplitter +
           Helper::GetColoredText(BaseUI::GetLevelName(stage, LevelType::Jie), stage);
}

std::string DescribeBoss(const CommonResponseModel& info, const LocationData& location)
{
    const int stage = Required(info.Count);
    // A stage beyond the list keeps the last name: with 5 bosses, stage 2 takes entry 1, and stage
    // 7 takes entry 4. The answer's Count holds the stage.
    const std::string& name = GetAt(location.Bosses, std::min<std::int64_t>(stage, std::ssize(location.Bosses)) - 1);
    return fmt::format("{}({})", GetBossTitle(name, stage, location), info.Message);
}

std::string DescribeKills(const std::vector<WorldBossLogRecord>& kills, const LocationData& location)
{
    std::string lines;
    // Goes backwards, so the last record of the answer stands at the top.
    for (auto kill = kills.rbegin(); kill != kills.rend(); ++kill)
        lines += Format(LogMessage, kill->Years, kill->PlayerName, GetBossTitle(kill->BossName, kill->Stage, location),
                        Colors::Green) +
                 Helper::NewLine;
    return lines;
}

}

void WordBossUI::StartCore()
{
    OnClick("ButtonZhanDou", [this] { ZhanDouClick(); });
    OnClick("ButtonJiYuan", [this] { JiYuanClick(); });
    // At exactly ActivedLevel the button is still hidden.
    SetVisible("ButtonZhanDou", player->GetLevelOrLunHuiLevel() > WorldBoss::ActivedLevel);
    const LocationData& location = player->LunHuiLocation();
    FormatText("Header/TextName", location.Name);
    FormatText("TextBossInfo", Helper::GetColoredText(location.BossInfo, Colors::Green));
    SendCommonRequest(RequestType::GetWorldBossInfo, player->GetLunHuiLocation());
    SendCommonRequest(RequestType::WorldBossLogs);

    RedrawOn(Messages::BATTLE, Messages::WORLDBOSSREWARDS, Messages::WORLDBOSSINFO, Messages::WORLDBOSSLOGS);
    OnRecord<BattleResponseModel>(Messages::BATTLE, [this](const auto& battle) { BattleCallback(battle); });
    OnRecord<WorldBossStatusResponseModel>(Messages::WORLDBOSSREWARDS,
                                           [this](const auto& status) { worldBossStatusResponse = status; });
    OnRecord<CommonResponseModel>(Messages::WORLDBOSSINFO, [this](const auto& info) {
        bossInfo = DescribeBoss(*info, player->LunHuiLocation());
    });
    OnRecord<WorldBossLogResponseModel>(Messages::WORLDBOSSLOGS, [this](const auto& log) {
        bossLog = DescribeKills(log->Records, player->LunHuiLocation());
    });
}

void WordBossUI::UpdateCore()
{
    // Releases the button that ZhanDouClick locked, so the redraw after the battle message allows
    // the next attack.
    Require<Button>("ButtonZhanDou").SetInteractable(true);
    SetText("TextBossName", bossInfo.empty() ? Scouting : bossInfo);
    SetText("TextChuDao", player->WorldBoss.ChuDao);
    SetText("TextJieYuan", player->WorldBoss.JieYuan);
    SetText("TextBossLog", bossLog.empty() ? Scouting : bossLog);
}

void WordBossUI::ZhanDouClick()
{
    // Locks the button against a second click while the attack is under way. When SendIfValid
    // reports that nothing was sent, the button stays usable, as no battle message would come to
    // release it.
    if (SendIfValid(DataValidation::ValidateWorldBossAttack(*player), RequestType::AttackWorldBoss))
        Require<Button>("ButtonZhanDou").SetInteractable(false);
}

void WordBossUI::JiYuanClick()
{
    if (player->WorldBoss.JiYuan.empty())
        return Warn("道友暂无机缘，请进行伏魔");
    UIManagerAdaptor::ShowUI<JiYuanUI>();
}

void WordBossUI::BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle)
{
    // Other battle types open nothing here, but the two requests below still go out, so the boss
    // and the log are brought up to date after a refused attack too.
    if (battle->BattleType == BattleResultType::NoWorldBossCount)
        Warn("当日伏魔次数已用完，请道友百年后再来");
    else if (battle->BattleType == BattleResultType::WorldBoss)
        BattleRecordUI::Show(battle, worldBossStatusResponse);
    SendCommonRequest(RequestType::WorldBossLogs);
    SendCommonRequest(RequestType::GetWorldBossInfo, player->GetLunHuiLocation());
}

}
