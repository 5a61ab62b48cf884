/*
 * Merges the rule tables of the features into one map and looks up the rule for a request type
 * there.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

Rule FindRule(RequestType type)
{
    // Built once, on the first call. std::map::merge keeps an entry that is already present, so
    // the earlier table wins if two list the same type.
    static const RuleTable Rules = [] {
        RuleTable all;
        for (const auto getRules :
             {GetChengHaoRules, GetDaoGuoRules,    GetDaoHangRules,   GetDaoXinRules,   GetDaoYinRules,
              GetGongFaRules,   GetJieMianRules,   GetJinDiRules,     GetLianQiRules,   GetMiJingRules,
              GetMingGeRules,   GetPracticeRules,  GetRankingRules,   GetSettingRules,  GetShiDaoRules,
              GetTianFuRules,   GetWorldBossRules, GetXiangXingRules, GetXianYuanRules, GetZhongZuRules})
            all.merge(getRules());
        return all;
    }();
    const auto found = Rules.find(type);
    return found == Rules.end() ? nullptr : found->second;
}

}
