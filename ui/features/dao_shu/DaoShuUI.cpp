/*
 * Fills the list once with a row for each dao art in the game data, then redraws only the
 * experience and insight totals.
 */
#include "ui/features/dao_shu/DaoShuUI.h"

#include "ui/features/dao_shu/DaoShuItemUI.h"

namespace Vantrel::Client::UI
{

void DaoShuUI::StartCore()
{
    FillList<DaoShuItemUI>("PanelContent/ScrollViewVertical/Viewport/Content", "daoShuData",
                           GameData::Instance.DaoShus);
    RedrawOn(Messages::EXPCHANGED, Messages::DUNWUDIANCHANGED);
}

void DaoShuUI::UpdateCore()
{
    SetText("TextExp", Global::GetExpDisplayString(player->Exp.CurrentExp, Colors::Green));
    SetText("TextDunWuDian", player->DunWuDian);
}

}
