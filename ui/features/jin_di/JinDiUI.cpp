/*
 * Lists the forbidden lands of the race whose tab is on and runs the countdown for guarding them.
 * Switching a tab on sets currentZhongZuId, and FillContent then rebuilds the rows and marks the
 * page for a redraw, in which UpdateCore writes the relation and the progress of that same race.
 * The guard button only sends a request; SHOUHUJINDISTATUS makes the page read the task from the
 * player again and start or stop the countdown.
 */
#include "ui/features/jin_di/JinDiUI.h"

#include "data/messages/Responses.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/features/jin_di/JinDiItemUI.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr int RaceCount = 8;
constexpr int MillisecondsPerGuard = 10'000;

std::string GetTabName(int raceId)
{
    // The first tab has no number, so race 1 is "ButtonAction" and race 8 is "ButtonAction (7)".
    return raceId == 1 ? "ButtonAction" : fmt::format("ButtonAction ({})", raceId - 1);
}

}

void JinDiUI::StartCore()
{
    for (int raceId = 1; raceId <= RaceCount; ++raceId)
    {
        const auto tab = Require<Toggle>(GetTabName(raceId));
        OnSwitchedOn(tab, [this, raceId] {
            currentZhongZuId = raceId;
            FillContent();
        });
        // Comes after the handler is attached, since the handler is what sets the race and fills
        // the list. A player whose race Id is 0 matches no tab.
        tab.SetOn(raceId == player->ZhongZu.Id);
    }
    OnClick("ButtonShouHu", [this] { ShouHuButtonClick(); });
    SetVisible("ButtonLueDuo", false);
    SendCommonRequest(RequestType::GetShouHuJinDiStatus);
    // Shows a task that is already known without waiting for the reply to the request above.
    ShouHuJinDiStatus();

    RedrawOn(Messages::SHOUHUJINDISTATUS, Messages::TIANZHAOJINDI);
    On(Messages::SHOUHUJINDISTATUS, [this] { ShouHuJinDiStatus(); });
    OnValue(Messages::SHENGWANGCHANGED, [this](int raceId) {
        // More reputation opens layers and lands.
        if (raceId == currentZhongZuId)
            FillContent();
    });
    OnRecord<BattleResponseModel>(Messages::BATTLE, [](const auto& battle) {
        if (battle->BattleType == BattleResultType::TiaoZhanJinDi)
            BattleRecordUI::Show(battle);
    });
}

void JinDiUI::UpdateCore()
{
    SetText("TextBuff", GetZhongZuRelationship());
    SetText("TextCount", GetJinDiSummary());
}

void JinDiUI::FillContent()
{
    // The relation and the summary depend on the chosen race too, so they have to be redrawn with
    // the list.
    NeedUpdate = true;
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    const JinDiData* first = nullptr;
    bool hasTeaser = false;
    for (const JinDiData& land : GameData::Instance.JinDis)
    {
        if (land.ZhongZu != currentZhongZuId)
            continue;
        if (!first)
            first = &land;
        // Counts the layers before this land, taking the race's Ids as consecutive and its lands
        // as deep as the first. With a first land of Id 11 and 10 layers, land 13 has 20 layers
        // before it, so it asks for 21 * 30 = 630 reputation or level 20 + ActivedLevel.
        const int earlierLayers = Saturate<int>(Multiply(Subtract(land.Id, first->Id), first->LayersCount));
        const int shengWang = Saturate<int>(Multiply(Add(earlierLayers, 1), JinDiItemUI::ShengWangPerLayer));
        const int level = Add(earlierLayers, JinDi::ActivedLevel);
        // The exchange runs only for a closed land, so the first closed one is still shown as a
        // teaser and later closed ones are left out.
        if (JinDiItemUI::IsOpen(land, shengWang, level) || !std::exchange(hasTeaser, true))
            CreateChildUIFromTemplate<JinDiItemUI>(
                list, {{"jinDiData", land}, {"requireShengWang", shengWang}, {"requireLevel", level}});
    }
}

std::string JinDiUI::GetZhongZuRelationship() const
{
    const int value = JinDiItemUI::GetShengWang(currentZhongZuId);
    const auto& tiers = GameData::Instance.ShengWangs;
    int index = 0;
    // Needs tiers sorted by rising NeedShengWang, as it stops at the first one not reached. With
    // 0, 100 and 500, a reputation of 250 ends on index 1; a value below every threshold stays on
    // index 0.
    while (index + 1 < std::ssize(tiers) && GetAt(tiers, index + 1).NeedShengWang <= value)
        ++index;
    const ShengWangData& tier = GetAt(tiers, index);
    return fmt::format("{}({})", Names::GetColoredName(tier), value);
}

std::string JinDiUI::GetJinDiSummary() const
{
    std::int64_t explored = 0;
    for (const auto& land : player->JinDi.Items)
        if (land->ZhongZuId == currentZhongZuId)
            explored += land->ExploredLevel;
    std::int64_t layers = 0;
    for (const JinDiData& land : GameData::Instance.JinDis)
        if (land.ZhongZu == currentZhongZuId)
            layers += land.LayersCount;
    return fmt::format("{}/{}", explored, layers);
}

void JinDiUI::ShouHuButtonClick() const
{
    // A running task is reported before a used-up allowance. While no tab is on, the request falls
    // back to the player's own race.
    if (player->JinDi.ShouHuTask)
        Warn("正在守护禁地");
    else if (player->JinDi.ShouHuTimes <= 0)
        Warn("今日已守护禁地，请明日再进行尝试");
    else
        SendCommonRequest(RequestType::ShouHuJinDi, currentZhongZuId != 0 ? currentZhongZuId : player->ZhongZu.Id);
}

void JinDiUI::ShouHuJinDiStatus()
{
    if (const auto& task = player->JinDi.ShouHuTask)
        AddCountDownComponent(task->StartTime, Multiply(task->TotalTimes, MillisecondsPerGuard),
                              Require<Text>("ButtonShouHu/Text"));
    else
        StopCountDown();
}

}
