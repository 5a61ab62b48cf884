/*
 * Lists the elements for players of sufficient level, shows the points, the fate and the active
 * affinity, and offers a reset behind a confirmation.
 */
#include "ui/features/xiang_xing/XiangXingUI.h"

#include "ui/features/xiang_xing/XiangXingInfoUI.h"
#include "ui/features/xiang_xing/XiangXingItemUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

void XiangXingUI::StartCore()
{
    // Comes before the rows are filled, because they read the player's affinity items.
    player->XiangXing.Restore();
    OnClick("ButtonInfo", [] { UIManagerAdaptor::ShowUI<XiangXingInfoUI>(); });
    OnClick("ButtonChongZhi", [this] {
        Confirm("重塑肉体导致所有相性回归初始状态，已经消耗的顿悟点不返回，仙缘返回80%，相性点100%返回，请谨慎选择！",
                [] { SendCommonRequest(RequestType::ResetXiangXing); });
    });
    // Checked once on opening; a player below this level gets no rows, and the totals and buttons
    // still work.
    if (player->Level >= XiangXing::ActivedLevel)
        FillList<XiangXingItemUI>("PanelContent/ScrollViewVertical/Viewport/Content", "xiangXingData",
                                  GameData::Instance.XiangXings);
    RedrawOn(Messages::UPGRADEXIANGXING, Messages::RESETXIANGXING);
}

void XiangXingUI::UpdateCore()
{
    SetVisible("ButtonChongZhi", player->XiangXing.CanReset);
    SetText("TextXiangXinDian", player->GetAvilableXiangXingDian());
    SetText("TextXianYuan", player->XianYuan.Total);
    SetText("TextXiangXin", Constant::GetActivedXiangXingName(player->XiangXing.ActiveXiangXingType));
}

}
