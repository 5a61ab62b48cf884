/*
 * Shows one stack of fortunes and sends the claim for its location and level. StartCore takes the
 * item handed to the row, and UpdateCore builds the title and the reward lines from it through the
 * free functions. A message about a consumed fortune leads to a redraw when it names the same
 * location and level.
 */
#include "ui/features/world_boss/JiYuanItemUI.h"

#include "data/messages/Responses.h"
#include "data/rules/DataValidation.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

namespace
{

std::string GetJiYuanTitle(const JiYuanItem& item)
{
    // Levels count from 1 and the list from 0, so level 1 takes entry 0.
    const std::string& way =
        GetAt(GetById(GameData::Instance.DaoXins, item.LocationId).SubItems, Subtract(item.Level, 1));
    const std::string name = WithoutLastCharacter(WithoutLastCharacter(way)) + Constant::Piont +
                             BaseUI::GetLevelName(item.Level, LevelType::Jie);
    const std::string title =
        Names::GetLocationName(item.LocationId) + Constant::Piont + Helper::GetColoredText(name, item.Level);
    return title + (item.Count >= 2 ? fmt::format("【{}】", item.Count) : "");
}

std::string DescribeReward(ResourceType type, int base)
{
    // The upper end is twice the lower: a base of 30 for Exp reads 30-60 minutes.
    const auto range = [type](int least, std::string_view unit) {
        return fmt::format("{} {}-{}{}", Constant::GetResourceName(type), least, Multiply(2, least), unit);
    };
    if (type != ResourceType::DaoHang)
        return range(base, type == ResourceType::Exp ? "分钟" : "点");
    // The division drops the remainder: two and a half years of units read as 2-4 years. Less than
    // one year gives 0, and the range is then told in days.
    const int years = base / DaoHangValue::UnitsPerYear;
    return years > 0 ? range(years, "年") : range(base / DaoHangValue::UnitsPerDay, "天");
}

std::string GetJiYuanItemInfo(const JiYuanItem& item)
{
    std::vector<std::string> lines;
    for (const ResourceType type : item.GetRewardTypes())
        lines.push_back(DescribeReward(type, item.GetRewardBaseValue(type, item.LocationId, item.Level)));
    return Join(lines, Helper::NewLine);
}

}

void JiYuanItemUI::StartCore()
{
    item = GetRef<JiYuanItem>("item");
    OnClick("ButtonAction", [this] {
        SendIfValid(DataValidation::ValidateGetJiYuan(*player, item->LocationId, item->Level), RequestType::GetJiYuan,
                    item->LocationId, item->Level);
    });
    // Id carries the location and Count the level here, so both must match. The |= keeps a redraw
    // that is already pending.
    OnRecord<CommonResponseModel>(Messages::JI_YUAN_CONSUMED, [this](const auto& consumed) {
        NeedUpdate |= consumed->Id == item->LocationId && consumed->Count == item->Level;
    });
}

void JiYuanItemUI::UpdateCore()
{
    SetText("TextName", GetJiYuanTitle(*item));
    SetText("TextReward", GetJiYuanItemInfo(*item));
}

}
