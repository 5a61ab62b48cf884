/*
 * Fills one row with the race and name of a forbidden land and its beaten layers out of those
 * explored.
 */
#include "ui/features/mi_jing/MiJingItemUI.h"

namespace Vantrel::Client
{

using namespace Data;

void MiJingItemUI::StartCore()
{
    const auto land = GetRef<JinDiItem>("jinDi");
    SetText("TextName", GetById(GameData::Instance.ZhongZus, land->ZhongZuId).Name + '-' +
                            GetById(GameData::Instance.JinDis, land->Id).Name);
    SetText("TextCount", fmt::format("{}/{}", land->TiaoZhanLevel, land->ExploredLevel));
}

}
