/*
 * Fills one ranking row a single time, at its start. The record and the list type from the bag go
 * through helpers that build the name, level, race and value texts. The list type picks which
 * figure is shown as the value and whether the level gets an extra green part. Nothing here
 * redraws, so a changed record needs a new row.
 */
#include "ui/ranking/RankingItemUI.h"

#include "data/json/Json.h"
#include "data/messages/RankType.h"
#include "data/messages/Records.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

namespace
{

std::string GetNameText(const Player& player, const RankingRecord& record)
{
    // Id 0 stands for no title, so the plain name is returned without a title lookup.
    if (record.ChengHaoId == 0)
        return record.Name;
    return Names::Stack(player.GetActivedChengHao(record.ChengHaoId, record.ChengHaoCount), record.Name);
}

std::string GetLevelText(const RankingRecord& record, RankType type)
{
    std::string level = Helper::GetPlayerLevelName(record.Level);
    if (type == RankType::SameArea)
        level += Helper::DotSplitter + Helper::GetColoredText(record.XianYuan, Colors::Green);
    // LunHui comes as JSON text that holds a list of integers, so it is parsed before it can be
    // named.
    return Names::Stack(Names::GetLunHuiName(FromJson<std::vector<int>>(record.LunHui)), level);
}

std::string GetRaceText(const RankingRecord& record)
{
    // A race id that is not in the table gives an empty text instead of an error.
    const ZhongZuData* race = FindById(GameData::Instance.ZhongZus, record.ZhongZuId);
    return race ? Helper::GetColoredText(race->Name + (record.IsZuZhang == 1 ? "·族长" : ""), Colors::Green) : "";
}

std::string GetValueText(const RankingRecord& record, RankType type)
{
    switch (type)
    {
    case RankType::Total:
    case RankType::SameLevel:
    case RankType::SameArea:
    case RankType::ZhongZu:
        return fmt::format("{}年", Helper::GetAgeInYears(static_cast<double>(record.Age)));
    case RankType::DaoHang:
    {
        const auto [years, days] = DaoHang::GetDaoHangValue(record.DaoHang);
        // Days are dropped only above 10000 years: 10000 years and 5 days shows both parts, 10001
        // years shows the years alone.
        return years > 10000 ? fmt::format("{}年", years) : fmt::format("{}年{}天", years, days);
    }
    case RankType::ShiDao:
        return std::to_string(record.ShiDaoJiFen);
    case RankType::JinDi:
        return fmt::format("{} 层", record.JinDiLevel);
    case RankType::ChuDao:
        return std::to_string(record.ChuDao);
    }
    return "";
}

}

void RankingItemUI::StartCore()
{
    const auto record = Get<RankingRecord>("record");
    const auto type = Get<RankType>("rankType");
    SetText("TextIndex", record.Id);
    SetText("TextName", GetNameText(*player, record));
    SetText("TextLevel", GetLevelText(record, type));
    SetText("TextAge", Names::Stack(GetRaceText(record), GetValueText(record, type)));
}

}
