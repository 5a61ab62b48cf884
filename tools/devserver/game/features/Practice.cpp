/*
 * Moves the player's experience and level. The practice tick turns elapsed time into experience,
 * upgrades spend it on levels or practice steps, and a rebirth takes the player back to level one.
 * Level changes other than a rebirth go through SetLevel, which keeps the experience figures, the
 * log and the client in step. Practise drives the tick and also ends a meditation that has run
 * out.
 */
#include "tools/devserver/game/features/Features.h"

#include <cmath>

namespace Vantrel::DevServer
{

namespace
{

void SendUpgradeResult(Turn& turn, CharactorUpgradeResult result, int level = 0)
{
    PlayerUpgradeResponseModel message;
    message.Result = result;
    message.Level = level;
    turn.Send(message);
}

/// The log has a line for each run of ten levels.
void LogBreakthrough(Turn& turn, Player& player)
{
    // Levels 1 to 10 are tier 0 and 11 to 20 are tier 1. An entry is a pair of age and tier, read
    // back by position below, and the whole log is sent each time.
    const int tier = (player.Level - 1) / 10;
    player.LogEvents.push_back({std::trunc(player.Age), static_cast<double>(tier)});
    LogEventsResponseModel message;
    for (const auto& event : player.LogEvents)
        message.LogEvents.push_back({.Age = GetAt(event, 0), .Level = Saturate<int>(GetAt(event, 1))});
    turn.Send(message);
}

void SetLevel(Turn& turn, Player& player, int level)
{
    const int before = std::exchange(player.Level, level);
    player.Exp.Level = level;
    player.RestoreExp();
    SendUpgradeResult(turn, CharactorUpgradeResult::Succeeded, level);
    // A jump over several tiers adds a single line for the tier reached: from level 8 to 35 it
    // logs tier 3. A fall in level logs nothing.
    if ((level - 1) / 10 > (before - 1) / 10)
        LogBreakthrough(turn, player);
    // A new location changes the daily chances and opens a place for fate grids.
    if (Helper::GetLocationId(before) != player.GetLocationId())
        turn.SendPlayer();
}

void UpgradePlayer(Turn& turn, Player& player)
{
    const int location = player.GetLocationId();
    const bool ascends = Helper::GetLocationId(player.Level + 1) != location;
    if (player.Exp.CurrentExp < player.Exp.UpgradeExp)
        return SendUpgradeResult(turn, CharactorUpgradeResult::Failed);
    if (player.Level >= std::ssize(Tables.Levels))
        return SendUpgradeResult(turn, CharactorUpgradeResult::HasNotPoJie);
    // The bar is the location being left, so leaving location 2 needs a PoJie of at least 2. Test
    // accounts pass without it.
    if (ascends && player.PoJie < location && !player.IsTestGroup)
        return SendUpgradeResult(turn, CharactorUpgradeResult::DidNotPoJie);

    // Moving to a new location takes all the experience held, a plain upgrade just the amount
    // required. It is read before SetLevel because the price belongs to the old level.
    const Number cost = ascends ? player.Exp.CurrentExp : player.Exp.UpgradeExp;
    SetLevel(turn, player, player.Level + 1);
    // After the level, because the main screen starts its countdown on the change of experience.
    turn.PayExp(cost, ascends ? "飞升" : "渡劫");
    if (!ascends)
        return;
    turn.Pay(ResourceType::DunWuDian, player.DunWuDian);
    // The draw covers titles below FirstUpgradableId, and `location` is still the one just left. A
    // title already held for that location is not given again, so an ascent may bring none.
    const int title = turn.Random.Between(1, ChengHao::FirstUpgradableId - 1);
    if (!player.ChengHao.GetChengHaoById(title, location))
    {
        player.ChengHao.ChengHaos.push_back({location, title});
        turn.Send(ResponseType::ChengHao, {.Id = title, .ValueInt32 = location});
    }
}

void UpgradePractice(Turn& turn, Player& player)
{
    const FeatureType type{turn.Count()};
    const auto& steps = Helper::GetBuffFeatures(type);
    const BuffFeatureData& step = GetById(steps, turn.Id());
    BaseFeature& feature = Helper::GetBaseFeature(player, type);
    const int made = Extensions::GetValue(feature.MadeItems, step.Id);
    // The count and the price are read before Make adds another item, so that the checks, the
    // payment and the count sent as made + 1 all rest on the same state.
    const Number cost = Helper::GetUpgradeExp(steps, step, step.Id, made);
    Require(made < step.MaxCount, "已满级");
    // Above a required level of 200, each item already made asks for one level more: a step that
    // requires 300 needs level 305 once 5 are made.
    Require(player.Level >= step.RequiredLevel + (step.RequiredLevel > 200 ? made : 0), DataValidation::NotEnoughLevel);
    Require(player.Exp.CurrentExp >= cost, DataValidation::NotEnoughExp);

    feature.Make(step.Id);
    turn.Send(ResponseType::UpgradePractice, {.Id = step.Id, .Count = turn.Count(), .ValueInt32 = made + 1});
    turn.PayExp(cost, "修炼");
}

void GanWu(Turn& turn, Player& player)
{
    // The lower bound is needed because a negative count would pass the comparison with the
    // balance.
    Require(turn.Count() > 0 && turn.Count() <= player.DunWuDian, DataValidation::NotEnoughDunWuDian);
    turn.Pay(ResourceType::DunWuDian, turn.Count());
    // An Exp grant is counted in minutes of practice, as in AddExp, so one point buys one minute.
    turn.Grant(ResourceType::Exp, turn.Count());
}

void Reincarnate(Turn& turn, Player& player)
{
    const LunHuiData* stage = FindById(Tables.LunHuis, turn.Id());
    std::vector<int>& passed = player.LunHui.LunHuis;
    // Stages are passed in rising order, so the last entry is the highest, and comparing with it
    // refuses both repeats and steps back. Skipping a stage is allowed if the level suffices.
    if (!stage || player.Level < stage->RequiredLevel || (!passed.empty() && stage->Id <= passed.back()))
        return turn.Send(ResponseType::LunHui, {.Id = static_cast<int>(LunHuiResult::Failed)});

    passed.push_back(stage->Id);
    player.Level = player.Exp.Level = 1;
    player.Exp.CurrentExp = Number::Zero;
    player.DunWuDian = 0;
    for (BaseFeature* feature : player.GetFeatures())
        feature->MadeItems.clear();
    // The reset touches level, experience, insight and practice at once, so the whole player is
    // sent, ahead of the result.
    turn.SendPlayer();
    turn.Send(ResponseType::LunHui, {.Id = static_cast<int>(LunHuiResult::Successded)});
}

/// Secret practice: a reborn player regains levels for nothing, up to the end of the location.
void AutoPractice(Turn& turn, Player& player)
{
    constexpr int MaxLevels = 20;
    // The second bound stops at the last level of the location, counting 100 levels to each. At
    // level 195 in location 2, a request for 20 gives 200 - 195 = 5. At level 200 nothing is left,
    // and the check on `levels` refuses.
    const int levels = std::min(std::clamp(turn.Id(), 1, MaxLevels), player.GetLocationId() * 100 - player.Level);
    Require(player.IsInLunHui(), "秘修仅在轮回开启");
    Require(turn.Now > Add(player.AutoUpgradeTimestamp, Tables.CommonConfig.AutoUpgradeTime), "正在秘修中");
    Require(levels > 0, "请先飞升");
    player.AutoUpgradeTimestamp = turn.Now;
    turn.Send(ResponseType::AutoPractice, {.ValueInt64 = turn.Now});
    SetLevel(turn, player, player.Level + levels);
}

void RequireTestAccount(const Player& player)
{
    Require(player.IsTestGroup, "仅测试账号可以使用");
}

/// `Id` minutes of practice.
void AddExp(Turn& turn, Player& player)
{
    RequireTestAccount(player);
    turn.Grant(ResourceType::Exp, std::max(turn.Id(), 0));
}

/// `Id` levels, which may be negative, and ten to the power of `Count` experience.
void AddLevel(Turn& turn, Player& player)
{
    RequireTestAccount(player);
    const int power = std::min(turn.Count(), 999);
    // The clamp keeps the level inside the table, so taking 50 from level 20 ends at 1.
    if (turn.Id() != 0)
        SetLevel(turn, player, std::clamp(Add(player.Level, turn.Id()), 1, Saturate<int>(Tables.Levels.size())));
    if (power > 0)
        turn.ChangeExp(Number(10).Pow(power), "测试");
}

}

RuleTable GetPracticeRules()
{
    return {
        {RequestType::UpgradePlayer, UpgradePlayer},
        {RequestType::UpgradePractice, UpgradePractice},
        {RequestType::GanWu, GanWu},
        {RequestType::LunHui, Reincarnate},
        {RequestType::AutoPractice, AutoPractice},
        {RequestType::AddExp, AddExp},
        {RequestType::AddLevel, AddLevel},
    };
}

std::optional<Number> CollectPractice(Turn& turn, Player& player)
{
    const int interval = Tables.CommonConfig.ExpInterval;
    const std::int64_t intervals = Divide(Subtract(turn.Now, turn.Account.PractisedUntil), interval);
    if (intervals <= 0)
        return std::nullopt;
    // The mark moves by whole intervals, so the remainder counts towards the next tick. With an
    // interval of 5'000 and 12'000 elapsed, two intervals are paid and 2'000 ms carry over.
    turn.Account.PractisedUntil += intervals * interval;
    // Meditation time moves the mark but earns zero, so it can't be collected later. Zero is still
    // a tick, unlike the empty result above, which means that no interval has passed.
    return player.MiJingTask.StartTime == 0 ? player.Exp.Speed * static_cast<double>(intervals) : Number::Zero;
}

void Practise(Turn& turn, Player& player)
{
    if (const auto gain = CollectPractice(turn, player))
    {
        // The client knows a tick by this reason.
        turn.ChangeExp(*gain, "自动");
        // This comes after the gain is worked out, so the tick that ends a session still counts as
        // meditation and brings no practice.
        LimitMeditation(turn, player);
    }
}

}
