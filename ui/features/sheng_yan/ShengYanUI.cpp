/*
 * Lists the techniques in the order of battle, under the totals. A reported move rebuilds the
 * rows, because their order has changed; the other changes redraw only the totals here.
 */
#include "ui/features/sheng_yan/ShengYanUI.h"

#include "ui/features/sheng_yan/ShengYanItemUI.h"

namespace Vantrel::Client::UI
{

void ShengYanUI::StartCore()
{
    FillForEachPlayer([this] { FillContent(); });
    RedrawOn(Messages::DAOFACHANGED, Messages::SHENGYANCHANGED);
    On(Messages::MOVEDAOFA, [this] { FillContent(); });
}

void ShengYanUI::UpdateCore()
{
    const GongFa& gongFa = player->GongFa;
    SetText("TextDaoFa", gongFa.DaoFaItems.size());
    SetText("TextShengYan", fmt::format("{}/{}", gongFa.UsedShengYanCount, gongFa.GetDaoShuBuff(GongFa::ShengYan)));
}

void ShengYanUI::FillContent()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    const auto& techniques = player->GongFa.DaoFaItems;
    // The size itself is included, so that places numbered from 1 are covered too: three
    // techniques are sought at 0 to 3. A place that none holds is skipped.
    for (int place = 0; place <= std::ssize(techniques); ++place)
    {
        const auto technique = FindIf(techniques, [place](const DaoFaItem& item) { return item.OrderId == place; });
        if (technique && technique->DaoFaType != DaoFaType::BeiDong && technique->TotalLevel > 0)
            CreateChildUIFromTemplate<ShengYanItemUI>(list, {{"daoFaItem", technique}});
    }
}

}
