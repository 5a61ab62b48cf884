/*
 * Applies progress answers: experience, level, life history, offline rewards and practice steps.
 * Where an answer changes experience or a feature, the raw value is stored first and the derived
 * values are restored before any message is sent. Notices are chosen from the sign of the change
 * or from the result code. OfflineReward is the exception, as it changes no player and only leaves
 * a text in Global::OfflineMessage.
 */
#include "client/Constant.h"
#include "client/Extensions.h"
#include "client/Global.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "client/queues/AnalysisAdaptor.h"
#include "data/helper/Helper.h"
#include "data/tables/Colors.h"
#include "data/tables/FeatureRows.h"
#include "host/services/Utility.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

void ExpChange(Player& player, const ExpResponseModel& model)
{
    // Age is worked out anew from the creation time on every experience update, so it moves on
    // even when the amount is zero.
    player.Age = static_cast<double>(Subtract(Utility::GetTimestamp(), player.CreatedTimestamp));
    player.Exp.CurrentExp = model.Current;
    player.Exp.Restore();
    SendMessage(Messages::EXPCHANGED);
    // Automatic gains send a second message besides EXPCHANGED, so receivers can tell a regular
    // tick from other changes.
    if (model.Reason == "自动")
        SendMessage(Messages::EXPTICKED);

    // A change of exactly zero is treated as a blocked gain and warned about.
    if (model.Delta.Equal(Number::Zero))
        AddWarning("正在秘境中，不能获得任何修为！");
    else if (model.Delta < Number::Zero)
        AddWarning(model.Reason + "消耗了 " + Global::GetExpDisplayString(model.Delta.Clone().Minus(), ""));
    else if (!Global::InDaoXinUI)
        ShowGain(model.Reason + "获得了 " + Global::GetExpDisplayString(model.Delta, ""));
}

void MultiplyExp(Player& player, const CommonResponseModel& model)
{
    player.ExpBuff = Required(model.Id);
    player.RestoreExp();
}

void UpgradePlayer(Player& player, const PlayerUpgradeResponseModel& model)
{
    switch (model.Result)
    {
    // Only this result changes the player; the others just explain why the level stays.
    case CharactorUpgradeResult::Succeeded:
        // The level is held in two places, and both must be set before RestoreExp runs.
        player.Level = player.Exp.Level = model.Level;
        player.RestoreExp();
        AnalysisAdaptor::AddEvent(AnalysisType::Upgrade);
        SendMessage(Messages::UPGRADE_PLAYER, static_cast<int>(model.Result));
        ShowGain("恭喜升级");
        break;
    case CharactorUpgradeResult::Failed:
        AddWarning("修为不足以抵挡天劫，请道友潜心修炼！");
        break;
    case CharactorUpgradeResult::HasPoJie:
        ShowGain("界面已经打开，请道友渡劫升入上一界");
        break;
    case CharactorUpgradeResult::HasNotPoJie:
        AddWarning("界面被天道压制，无法破界，请道友等待破界时机，满足破界条件后当日12点或者21点开启新界面!");
        break;
    case CharactorUpgradeResult::CanNotPoJie:
        AddWarning("此界尚未被破，需要更多的道友方能破界！");
        break;
    case CharactorUpgradeResult::DidNotPoJie:
        AddWarning("界面已破，但是道友尚自身并未通过破界考验，请先行破界！");
        break;
    default:
        break;
    }
}

void LogEvents(Player& player, const LogEventsResponseModel& model)
{
    // Each record becomes a pair of age and level, in that order, and the new list replaces the
    // old one.
    player.LogEvents = Client::Extensions::Select(model.LogEvents, [](const LogEventRecord& record) {
        return std::vector{record.Age, static_cast<double>(record.Level)};
    });
}

void OfflineReward(const OfflineRewardResponseModel& model)
{
    std::vector<std::string> lines;
    for (const auto& record : model.Records)
        if (record.Number > Number::Zero)
            lines.push_back(Constant::GetResourceName(record.ResourceType) + " " +
                            Global::GetExpDisplayString(record.Number, Colors::Green));
    // When no resource has a positive amount, OfflineMessage keeps its earlier value.
    if (!lines.empty())
        Global::OfflineMessage =
            fmt::format("离线了<color={0}>{1}</color>，获得了<color={0}>{2}</color>", Colors::Green,
                        Helper::GetTotalTimespan(static_cast<double>(model.Time)), Join(lines, Helper::NewLine));
}

void UpgradePractice(Player& player, const CommonResponseModel& model)
{
    // Count carries the feature type, which picks both the table of steps and the player's
    // feature.
    const FeatureType type{Required(model.Count)};
    const auto& step = GetById(Helper::GetBuffFeatures(type), Required(model.Id));
    auto& feature = Helper::GetBaseFeature(player, type);
    SetValue(feature.MadeItems, step.Id, Required(model.ValueInt32));
    player.RestoreFeature(feature);
    // Two messages follow: one particular to the feature, and a general one that carries the type.
    SendMessage(Messages::GetMessageType(type));
    SendMessage(Messages::BUFF_CHANGED, static_cast<int>(type));
}

}
