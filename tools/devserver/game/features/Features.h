#pragma once

#include "tools/devserver/game/rules/Loot.h"

namespace Vantrel::DevServer
{

/// What the server does on one type of request.
using Rule = void (*)(Turn& turn, Player& player);
using RuleTable = std::map<RequestType, Rule>;

/// Null for a request that gets no answer, such as the heartbeat.
Rule FindRule(RequestType type);

// Each feature's file has the table of its requests.
RuleTable GetChengHaoRules();
RuleTable GetDaoGuoRules();
RuleTable GetDaoHangRules();
RuleTable GetDaoXinRules();
RuleTable GetDaoYinRules();
RuleTable GetGongFaRules();
RuleTable GetJieMianRules();
RuleTable GetJinDiRules();
RuleTable GetLianQiRules();
RuleTable GetMiJingRules();
RuleTable GetMingGeRules();
RuleTable GetPracticeRules();
RuleTable GetRankingRules();
RuleTable GetSettingRules();
RuleTable GetShiDaoRules();
RuleTable GetTianFuRules();
RuleTable GetWorldBossRules();
RuleTable GetXiangXingRules();
RuleTable GetXianYuanRules();
RuleTable GetZhongZuRules();

// The requests of the login screen.
MessageBody Register(World& world, const RegisterRequestModel& request);
MessageBody ResetPasswordByPwd2(World& world, const ResetPasswordByPwd2RequestModel& request);

/// Answers an accepted login. The daily chances are renewed here and nowhere else, since no message could tell a client
/// that is playing.
void Welcome(Turn& turn, Player& player);

// What one feature needs of another.

/// Whether the name could not travel in a battle's list of members.
bool HasSeparator(std::string_view name);

/// Turns the whole intervals since the last call into experience.
void Practise(Turn& turn, Player& player);

/// The experience of the whole intervals since the last call; none during a meditation. Absent before an interval is
/// full.
std::optional<Number> CollectPractice(Turn& turn, Player& player);

/// Ends a meditation that has used up the day's time.
void LimitMeditation(Turn& turn, Player& player);

/// Gives the player a fruit of the haul's best quality, and the rest as thoughts.
void GrantDaoGuo(Turn& turn, Player& player, int locationId, const Haul& haul);

/// Four fifths of what the levels of talents or affinities cost, each `baseCost` dearer than the one before.
int GetResetRefund(const auto& items, int baseCost)
{
    std::int64_t spent = 0;
    for (const auto& item : items)
        spent += Multiply(Helper::GetSumValue(item->Level), baseCost);
    return Saturate<int>(spent * 4 / 5);
}

/// Takes all talents back and returns most of what they cost.
void ClearTianFu(Turn& turn, Player& player);

}
