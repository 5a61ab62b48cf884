/*
 * Builds the coloured title texts and picks the custom title row that the player's `YuanLi.Total`
 * reaches. `GetCurrentDingZhiChengHaoData` makes that choice for both the text and the buff.
 */
#include "data/core/Text.h"
#include "data/helper/Helper.h"
#include "data/player/Player.h"
#include "data/tables/GameData.h"

#include <algorithm>

namespace Vantrel::Data
{

std::string Player::GetActivedChengHao(int chengHaoId, int chengHaoLocationId) const
{
    const auto* row = FindById(GameData::Instance.ChengHaos, chengHaoId);
    if (!row)
        return {};

    std::string text = row->Name;
    // Below `FirstUpgradableId` the name is a pattern that takes the location's name. From there
    // on the second argument is an upgrade count, appended only when above 0.
    if (chengHaoId < ChengHao::FirstUpgradableId)
        text = Format(row->Name, GetById(GameData::Instance.Locations, chengHaoLocationId).Name);
    else if (chengHaoLocationId > 0)
        text += Helper::DotSplitter + std::to_string(chengHaoLocationId);
    return Helper::GetColoredText(text, row->ColorId);
}

std::string Player::GetDingZhiChengHao(bool ignoreActived) const
{
    const auto* row = GetCurrentDingZhiChengHaoData();
    if (YuanLi.Total < 1 || !row)
        return {};

    const bool showsOwnWording = !DingZhiChengHao.ChengHao.empty() && (ignoreActived || DingZhiChengHao.IsActived);
    const std::string wording =
        showsOwnWording ? DingZhiChengHao.ChengHao : GetActivedChengHao(ChengHao.ActiveId, ChengHao.ActiveLocation);
    return Helper::GetColoredText(Format(row->Name, wording, YuanLi.Total), row->ColorId);
}

const DingZhiChengHaoData* Player::GetCurrentDingZhiChengHaoData() const
{
    const auto& rows = GameData::Instance.DingZhiChengHaos;
    // Relies on rows sorted by rising `RequiredYuanLi`. With steps of 10, 50 and 100, a total of
    // 60 stops at 100 and yields the row for 50; a total below 10, or an empty table, yields null.
    const auto outOfReach =
        std::ranges::find_if(rows, [&](const auto& row) { return row.RequiredYuanLi > YuanLi.Total; });
    return outOfReach == rows.begin() ? nullptr : FindById(rows, std::prev(outOfReach)->Id);
}

void Player::RestoreDingZhiChengHao()
{
    // Resets to the neutral factor first, so no old buff remains when no row is reached.
    DingZhiChengHao.Buff = 1;
    DingZhiChengHao.BuffString.clear();
    if (const auto* row = GetCurrentDingZhiChengHaoData())
    {
        DingZhiChengHao.Buff = row->Buff;
        DingZhiChengHao.BuffString = Number(row->Buff - 1.0).ToUnitString(Helper::GetColorById(row->ColorId), "%", 2);
    }
}

}
