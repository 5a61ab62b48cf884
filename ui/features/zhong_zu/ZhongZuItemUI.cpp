/*
 * Shows one race with its population, enemies and bonus, and lets the player choose it. ZhongZuUI
 * hands in the race, the population and a table of names, and makes new rows at each of its
 * redraws. The choice is confirmed first and then sent.
 */
#include "ui/features/zhong_zu/ZhongZuItemUI.h"

#include "client/Extensions.h"
#include "ui/features/zhong_zu/ZhongZuUI.h"

namespace Vantrel::Client::UI
{

void ZhongZuItemUI::StartCore()
{
    zhongZu = GetRef<ZhongZuData>("zhongZu");
    OnClick("PanelTwoTextAndButton/ButtonAction", [this] { SelectButtionClick(); });
    SetVisible("PanelTwoTextAndButton/ButtonAction", zhongZu->Id != player->ZhongZu.Id && CanChooseRace());
}

void ZhongZuItemUI::UpdateCore()
{
    const auto names = GetRef<RaceNames>("zhongZuNames");
    SetText("PanelTwoTextAndButton/TextName", zhongZu->Name);
    SetText("PanelTwoTextAndButton/TextCount", Get<int>("population"));
    SetText("PanelFillTwoText/TextDescription", zhongZu->Description + Helper::NewLine + zhongZu->Feature);
    // The names come from the shared table, which ZhongZuUI fills with all races before it makes a
    // row.
    const auto enemies = Extensions::Select(zhongZu->HostileRaceIds, [&](int id) { return names->Get(id); });
    SetText("PanelFillTwoText/TextDiDui", "敌对种族：" + Join(enemies, "，"));
    const auto attributes = Extensions::Select(zhongZu->BuffPropertyIds, Constant::GetAttrName);
    SetText("PanelFillTwoText/TextBuffer", fmt::format("种族加成：{}，加成{}%", Join(attributes, "，"), zhongZu->Buff));
}

bool ZhongZuItemUI::CanChooseRace()
{
    // A player without a race (id 0) needs the level; a change that is left over is enough by
    // itself, at whatever level.
    return (player->ZhongZu.Id == 0 && player->Level >= ZhongZuUI::ActivedLevel) || player->ChangeZhongZuCount > 0;
}

void ZhongZuItemUI::SelectButtionClick()
{
    // Both conditions are tested again, as they may have changed since the button was shown. If
    // the player may not choose, the click does nothing. The confirmation holds a copy of the id
    // and so does not depend on this row.
    if (zhongZu->Id == player->ZhongZu.Id)
        Warn("当前种族已经是" + zhongZu->Name + ",不需要改变");
    else if (CanChooseRace())
        Confirm("是否选择成为" + Helper::GetColoredText(zhongZu->Name, Colors::Green) +
                    "?\r\n1. 族长换种族后将被去掉族长职位！\r\n2.换种族后禁地进度会根据于新的种族声望重新计算！\r\n"
                    "3.换种族后天赋将会被清空！",
                [id = zhongZu->Id] { SendCommonRequest(RequestType::ChangeZhongZu, id); });
}

}
