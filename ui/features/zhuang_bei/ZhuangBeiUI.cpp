/*
 * Shows the highest rank and strengthening of the equipment and the stock of two materials above
 * the slots, whose rows are filled through FillForEachPlayer and redraw themselves.
 */
#include "ui/features/zhuang_bei/ZhuangBeiUI.h"

#include "ui/features/zhuang_bei/ZhuangBeiItemUI.h"
#include "ui/framework/TierNames.h"

namespace Vantrel::Client::UI
{

void ZhuangBeiUI::StartCore()
{
    FillForEachPlayer([this] {
        FillList<ZhuangBeiItemUI>("ScrollViewVertical/Viewport/Content", "zhuangBeiItem", player->ZhuangBei.Items);
    });
    RedrawOn(Messages::ZHUANGBEICHANED, Messages::QILINGCHANGED, Messages::QIANGHUASHICHANGED);
}

void ZhuangBeiUI::UpdateCore()
{
    const ZhuangBei& equipment = player->ZhuangBei;
    // A highest level of 0 has no rank to name, so a text for no equipment takes its place.
    if (equipment.MaxLevel > 0)
        SetText("TextLevel",
                fmt::format("{}（+{}）", TierNames::GetRank(equipment.MaxLevel), equipment.MaxQiangHuaLevel));
    else
        SetText("TextLevel", "无装备");
    SetText("TextQiLing", player->Materials.QiLing);
    SetText("TextQiangHuaShi", player->Materials.QiangHuaShi);
}

}
