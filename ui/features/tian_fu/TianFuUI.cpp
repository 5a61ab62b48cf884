/*
 * Lists the talents of the player's race under the points left to raise them, with a reset behind
 * a confirmation; the rows are filled through FillForEachPlayer, apart from the totals and the
 * reset button, which UpdateCore refreshes.
 */
#include "ui/features/tian_fu/TianFuUI.h"

#include "ui/features/tian_fu/TianFuItemUI.h"

namespace Vantrel::Client::UI
{

void TianFuUI::StartCore()
{
    OnClick("ButtonChongZhi", [this] {
        Confirm("洗髓将重新生成种族天赋，所有天赋回归初始状态，已经消耗的顿悟点不返回，道心返回80%，天赋点100%返回，"
                "请谨慎选择！",
                [] { SendCommonRequest(RequestType::ResetTianFu); });
    });
    // The player of a relogin may belong to another race by now.
    FillForEachPlayer([this] { FillContent(); });
    RedrawOn(Messages::TIANFUDIANCHANGED, Messages::RESETTIANFU);
}

void TianFuUI::UpdateCore()
{
    SetText("TextBenYuan", player->GetAvilableTianFuDian());
    SetText("TextDaoXin", player->DaoXin.TotalCount);
    SetVisible("ButtonChongZhi", player->TianFu.CanReset);
}

void TianFuUI::FillContent()
{
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    // Race id 0 means no race yet, so the list then stays empty.
    for (const ZhongZuTianFuData& row : GameData::Instance.TianFus)
        if (player->ZhongZu.Id > 0 && row.ZhongZu == player->ZhongZu.Id)
            CreateChildUIFromTemplate<TianFuItemUI>(list, {{"tianFuData", row}});
}

}
