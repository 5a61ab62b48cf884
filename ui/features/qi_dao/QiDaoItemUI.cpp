/*
 * Draws one land's row: the next spirit to challenge, how many are beaten, and the sweep.
 * StartCore finds the land's data first, since the other methods read its id and spirits from
 * xianYuanData. UpdateCore then either starts a repeating UpdateTime, which owns the sweep caption
 * and the cost label while this land is swept, or stops it and puts the idle texts back.
 */
#include "ui/features/qi_dao/QiDaoItemUI.h"

#include "data/rules/DataValidation.h"
#include "host/services/Utility.h"
#include "ui/framework/Names.h"
#include "ui/framework/TierNames.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr int BossCount = 10;
constexpr int RoundMilliseconds = 60'000;
constexpr char TimerKey[] = "updateTime";

}

void QiDaoItemUI::StartCore()
{
    const int id = GetRef<XianYuanItem>("xianYuanItem")->Id;
    xianYuanData = GetById(GameData::Instance.XianYuans, id);
    OnClick("ButtonTiaoZhan", [id] {
        SendIfValid(DataValidation::ValidateTiaoZhanQiLing(*player, id, player->ZhuangBei), RequestType::TiaoZhanQiLing,
                    id);
    });
    OnClick("ButtonSaoDang",
            [id] { SendIfValid(DataValidation::ValidateGetQiLing(*player, id), RequestType::GetQiLing, id); });
    // Both messages carry a land's id, so only the matching row redraws. The `||` keeps a redraw
    // that is already pending when the id belongs to another row.
    for (const std::string_view event : {Messages::TIAOZHANQILING, Messages::SAODANGQILING})
        OnValue(event, [this, id](int changedId) { NeedUpdate = NeedUpdate || changedId == id; });
}

void QiDaoItemUI::UpdateCore()
{
    const LianQi& craft = player->Equipment;
    const LocationData& location = GetAt(GameData::Instance.Locations, Subtract(xianYuanData->Id, 1));
    const int beaten = Extensions::GetValue(craft.QiDaoItems, xianYuanData->Id);
    SetText("TextName", Names::GetColoredName(location));
    SetVisible("ButtonTiaoZhan", beaten < std::ssize(xianYuanData->SubItems));
    SetVisible("ButtonSaoDang", beaten > 0);
    SetText("TextCount", fmt::format("{}/{}", beaten, xianYuanData->SubItems.size()));
    // The next spirit's number is one more than those beaten: after 3 wins it is number 4, found
    // at index 3 of SubItems.
    SetText("TextBoss", GetBossInfo(location, Add(beaten, 1)));

    if (IsSwept())
        return AddRepeat(TimerKey, [this] { UpdateTime(); }, 1);
    RemoveRepeat(TimerKey);
    RestoreText("ButtonSaoDang/Text");
    FormatText("TextCost", Helper::GetColoredText(craft.GetQiLingCount(xianYuanData->Id), Colors::Green),
               Helper::GetColoredText(craft.GetQiangHuaShiCount(xianYuanData->Id), Colors::Green));
}

std::string QiDaoItemUI::GetBossInfo(const LocationData& location, int number) const
{
    // Leaving here when all ten are beaten also keeps number 11 away from the lookup in SubItems
    // below.
    if (number > BossCount)
        return "当前位面器灵全部挑战完毕";
    // For location 2 and spirit 3 this gives 200 + 30 - 100 = level 130.
    const int level = Saturate<int>(Multiply(location.Id, 100) + Multiply(number, 10) - 100);
    // Zero or less is shown as "无": location 6 gives 0, location 7 gives 2.
    const std::int64_t techniques = Multiply(location.Id, 2) - 12;
    return fmt::format("福地：{}{}器灵：{}{},道行：{}年,道法：{}", GetAt(xianYuanData->SubItems, Subtract(number, 1)),
                       Helper::NewLine, TierNames::GetTier(location), TierNames::GetGrade(number),
                       Helper::GetColoredText(Helper::GetBaseDaoHang(level, true), Colors::Green),
                       Helper::GetColoredText(techniques > 0 ? std::to_string(techniques) : "无", Colors::Green));
}

bool QiDaoItemUI::IsSwept() const
{
    return player->Equipment.SaoDangTimestamp > 0 && player->Equipment.SaoDangId == xianYuanData->Id;
}

void QiDaoItemUI::UpdateTime()
{
    // When the sweep moves to another land, only that one is told.
    if (!IsSwept())
        return NeedUpdateUI();
    const LianQi& craft = player->Equipment;
    // The server's clock may be ahead of the device's.
    const auto elapsed = std::max<std::int64_t>(0, Subtract(Utility::GetTimestamp(), craft.SaoDangTimestamp));
    const std::int64_t seconds = elapsed / 1000;
    // Only full rounds count towards the yield: 150,000 ms shows as 150 seconds but as 2 rounds.
    const std::int64_t rounds = elapsed / RoundMilliseconds;
    SetText("ButtonSaoDang/Text", Helper::GetTimeFormat(static_cast<double>(seconds)));
    SetText("TextCost", fmt::format("已完成扫荡{}轮，可得{}器灵,{}强化石", rounds,
                                    Multiply(rounds, craft.GetQiLingCount(xianYuanData->Id)),
                                    Multiply(rounds, craft.GetQiangHuaShiCount(xianYuanData->Id))));
}

}
