/*
 * Lists the player's titles, one row for each pair in ChengHaos, and shows the bonus from titles.
 * The message about changed titles redraws the bonus here, while the rows listen for it
 * themselves.
 */
#include "ui/titles/ChengHaoUI.h"

#include "ui/titles/ChengHaoItemUI.h"

namespace Vantrel::Client::UI
{

void ChengHaoUI::StartCore()
{
    SetVisible("ButtonYuanLi", player->Level > 300);
    OnClick("ButtonYuanLi", [] { Warn(Constant::LevelNotEnough); });
    RedrawOn(Messages::CHENGHAOCHANGED);
    FillForEachPlayer([this] {
        FillList<ChengHaoItemUI>("ScrollViewVertical/Viewport/Content", "chenghao", player->ChengHao.ChengHaos);
    });
}

void ChengHaoUI::UpdateCore()
{
    const Number total(player->DingZhiChengHao.Buff - 1 + (player->ChengHao.Buff - 1) * 100);
    SetText("PanelOptions/PanelBuffer/TextBuffer", total.ToUnitString(Colors::Green, "%", 2) + "  ");
}

}
