/*
 * Lists the player's dao path items under a header of totals. FillContent joins each item by its
 * id with a row from two game data tables and builds the list through FillForEachPlayer, while
 * UpdateCore rewrites only the header. StartCore also asks for the state of the running tasks.
 */
#include "ui/features/dao_hang/DaoHangUI.h"

#include "ui/features/dao_hang/DaoHangItemUI.h"

namespace Vantrel::Client::UI
{

namespace
{

/// Empty when the game data lacks the row, which then fails one item and not the list.
template <typename Row>
Ref<const Row> FindRow(const std::vector<Row>& rows, int id)
{
    const Row* row = FindById(rows, id);
    return row ? Ref<const Row>(*row) : Ref<const Row>();
}

}

void DaoHangUI::StartCore()
{
    FillForEachPlayer([this] { FillContent(); });
    SendCommonRequest(RequestType::DaoHangWuDaoStatus);
    // Redraws the header alone; each DaoHangItemUI listens for its own changes, so the list need
    // not be rebuilt.
    RedrawOn(Messages::EXPCHANGED, Messages::DAOHANGCHANGED, Messages::DAOHANGWUDAOSTATUS);
}

void DaoHangUI::UpdateCore()
{
    const auto [years, days] = DaoHang::GetDaoHangValue(player->DaoHang.Count);
    SetText("TextDaoXin", player->DaoXin.TotalCount);
    SetText("TextExp", Global::GetExpDisplayString(player->Exp.CurrentExp, Colors::Green));
    SetText("TextDaoHang", fmt::format("{}年{}天", years, days));
    SetText("PanelWuDao/TextWuDao",
            fmt::format("{}/{}", player->DaoHang.WuDaoTasks.size(), player->ShenHun.TaskCountConfig.DaoHangWuDao));
}

void DaoHangUI::FillContent()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    // The child looks its data up under these three names, so they must match those in
    // DaoHangItemUI::StartCore.
    for (const auto& item : player->DaoHang.Items)
        CreateChildUIFromTemplate<DaoHangItemUI>(list,
                                                 {{"daoHangItem", item},
                                                  {"daoXinData", FindRow(GameData::Instance.DaoXins, item->Id)},
                                                  {"daoHangData", FindRow(GameData::Instance.DaoHangs, item->Id)}});
}

}
