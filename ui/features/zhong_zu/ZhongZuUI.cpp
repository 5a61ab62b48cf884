/*
 * Shows the races with their populations and the chief of the player's race, and runs the
 * challenges against that chief. The status answer fills zuZhang, populations and the time of the
 * last challenge, and UpdateCore draws from them. TiaoZhanClick checks the wait and the daily
 * count before sending, and BattleCallback brings the same state up to date from the result.
 */
#include "ui/features/zhong_zu/ZhongZuUI.h"

#include "host/services/Utility.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/features/zhong_zu/ZhongZuItemUI.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char ZuZhangText[] = "PanelOptions/PanelZuZhang/TextZuZhang";
constexpr char TiaoZhanButton[] = "PanelOptions/PanelZuZhang/ButtonTiaoZhan";
// A sixth challenge is refused, except to players of the test group.
constexpr int DailyChallenges = 5;

}

void ZhongZuUI::StartCore()
{
    SetVisible(TiaoZhanButton, false);
    SetVisible(ZuZhangText, false);
    OnClick(TiaoZhanButton, [this] { TiaoZhanClick(); });

    RedrawOn(Messages::LOCATIONZHONGZUSTATUS, Messages::CHANGEZHONGZU, Messages::BATTLE);
    OnRecord<LocationZhongZuResponseModel>(Messages::LOCATIONZHONGZUSTATUS,
                                           [this](const auto& status) { LocationZhongZuStatus(*status); });
    OnRecord<BattleResponseModel>(Messages::BATTLE, [this](const auto& battle) { BattleCallback(battle); });
    SendCommonRequest(RequestType::LocationZhongZuStatus);
    // Holds back the first redraw, which would show no chief and empty populations before the
    // status has come.
    NeedUpdate = false;
}

void ZhongZuUI::UpdateCore()
{
    const auto& races = GameData::Instance.ZhongZus;
    const ZhongZuData* ownRace = FindById(races, player->ZhongZu.Id);
    SetText("PanelOptions/PanelQieHuan/TextBuffer", ownRace ? ownRace->Name : "无种族");
    // A challenge needs a race, a level above 301, so 302 at least, and a chief other than the
    // player.
    SetVisible(TiaoZhanButton, ownRace && player->Level > ActivedLevel && player->Name != zuZhang);
    if (zuZhang.empty())
        zuZhang = "暂无族长";
    SetText(ZuZhangText, zuZhang);
    SetVisible(ZuZhangText, true);

    // One table serves all rows. It is filled in a loop of its own, because a race may have
    // enemies that come later in the list.
    const auto names = std::make_shared<ZhongZuItemUI::RaceNames>();
    for (const ZhongZuData& race : races)
        (*names)[race.Id] = race.Name;
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    for (const ZhongZuData& race : races)
    {
        // A race that the status leaves out counts as 0 people.
        const int* population = populations.Find(race.Id);
        CreateChildUIFromTemplate<ZhongZuItemUI>(
            list, {{"zhongZu", race}, {"zhongZuNames", names}, {"population", population ? *population : 0}});
    }
}

void ZhongZuUI::LocationZhongZuStatus(const LocationZhongZuResponseModel& status)
{
    zuZhang = status.ZuZhang;
    populations = status.Populations;
    StartCooldown(status.RequestTiaoZhanTimestamp);
}

void ZhongZuUI::BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle)
{
    switch (battle->BattleType)
    {
    case BattleResultType::None:
        return Warn("族长刚被挑战过，请稍后尝试挑战");
    case BattleResultType::NoCount:
        return Warn("当日挑战次数已用完，请道友百年后再来");
    case BattleResultType::NoZuZhang:
        // An empty name makes UpdateCore show the text for no chief.
        zuZhang.clear();
        return Warn("族长已经飞升，请稍后再尝试挑战");
    case BattleResultType::TiaoZhanZuZhang:
        // The wait and the daily count move on here without a new status, so the checks in
        // TiaoZhanClick hold at once. After a win the player is the chief, and UpdateCore hides
        // the challenge button.
        StartCooldown(Utility::GetTimestamp());
        player->ZhongZu.TiaoZhanCount = Add(player->ZhongZu.TiaoZhanCount, 1);
        if (battle->IsScuessful)
            zuZhang = player->Name;
        return BattleRecordUI::Show(battle);
    default:
        return;
    }
}

void ZhongZuUI::StartCooldown(std::int64_t challengedAt)
{
    // Kept besides the countdown, because TiaoZhanClick works out the wait from it.
    tiaoZhanZuZhangTimestamp = challengedAt;
    AddCountDownComponent(challengedAt, GameData::Instance.CommonConfig.TiaoZhanZuZhangInterval,
                          Require<Text>("ButtonTiaoZhan/Text"));
}

void ZhongZuUI::TiaoZhanClick() const
{
    // With an interval of 60000 and a last challenge at 100000, the chief is ready at 160000. At
    // 159000 there are 1000 left and the click is refused; at 159001 there are 999 left and it
    // goes through.
    const std::int64_t readyAt = Add(tiaoZhanZuZhangTimestamp, GameData::Instance.CommonConfig.TiaoZhanZuZhangInterval);
    if (Subtract(readyAt, Utility::GetTimestamp()) >= 1000)
        Warn("族长刚被挑战过，稍后再来");
    else if (player->ZhongZu.TiaoZhanCount >= DailyChallenges && !player->IsTestGroup)
        Warn("当日挑战机会已用完，道友请百年后继续");
    else
        SendCommonRequest(RequestType::TiaoZhanZuZhang);
}

}
