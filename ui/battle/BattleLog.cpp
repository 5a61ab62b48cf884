/*
 * Turns a recorded battle into coloured text for the player. DescribeAction tells one action: the
 * blow first, through DescribeBlow and, for a cast, DescribeTechnique, then a line for each effect
 * whose kind is known, taken from a table of templates. The title and the rewards are picked by
 * the type of the battle and by whether it was won. Nothing here keeps state or changes the
 * battle, so the functions can be called in any order.
 */
#include "ui/battle/BattleLog.h"

#include "data/messages/BattleEffect.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI::BattleLog
{

namespace
{

using Helper::GetColoredText;

/// In the order of `BattleEffect`: {0} attacker, {1} defender, {2} technique, {3} amount, {4} rounds.
constexpr std::array EffectLines{
    "{0}受道法{2}影响，攻击被削弱{3}，持续{4}回合",    "{1}受道法{2}影响，防御被削弱{3}，持续{4}回合",
    "{0}受道法{2}影响，损失{3}点生命，持续{4}回合",    "{0}受道法{2}控制，无法攻击和使用伤害类道法，持续{4}回合",
    "{0}受道法{2}控制，无法使用道法，持续{4}回合",     "{0}受{1}道法{2}影响，受到攻击反弹{3}伤害，持续{4}回合",
    "{0}受{1}道法{2}影响，伤害被减弱{3}，持续{4}回合", "{0}受道法{2}影响，回复{3}生命，持续{4}回合",
    "{0}受道法{2}影响，所有几率提升，持续{4}回合",     "{1}受道法{2}影响，所有几率抗性提升，持续{4}回合",
};

// Cuts the fraction off before formatting, so a hit of 12.9 reads as 12 and not as 13.
std::string GetAmount(double amount, std::string_view color)
{
    return GetColoredText(ToDecimal(std::trunc(amount)), color);
}

/// Empty for a kind of technique that is never cast.
std::string DescribeTechnique(const BattleRecord& record, const std::string& attacker, const std::string& defender)
{
    const DaoFaData& technique = GetById(GameData::Instance.DaoFas, record.DaoFaId);
    // The name comes from the game data, but the stage comes from the record, which holds the one
    // that the technique had in this battle.
    const std::string cast =
        fmt::format("对{}发动道法{}", defender, Names::GetStagedName(technique.Name, record.DaoFaBigLevel));
    const XiangXingType affinity{technique.XiangXingType};
    const auto lasting = [&](const std::string& effect) {
        return fmt::format("{}持续{}回合", GetColoredText(effect, Colors::Blue),
                           GetColoredText(record.DaoFaRound, Colors::Blue));
    };
    switch (DaoFaType{technique.Type})
    {
    case DaoFaType::ShangHai:
        return fmt::format("{}{}，造成了{}点伤害", attacker, cast, GetAmount(record.Damage, Colors::Red));
    case DaoFaType::ZhangAi:
        // A hindrance that lasts no rounds has failed, so this case must be told apart before the
        // text that names an effect and its duration.
        if (record.DaoFaRound == 0)
            return fmt::format("{}强行{}失败，自身道行和道法太弱", attacker, cast);
        return fmt::format("{}{}成功，{}", attacker, cast, lasting(Constant::GetZhangAiDaoFaType(affinity)));
    case DaoFaType::FuZhu:
        return fmt::format("{}{}成功,{}", attacker, cast, lasting(Constant::GetFuZhuDaoFaType(affinity)));
    default:
        return "";
    }
}

// No value leaves the blow out of the log altogether, so an action can be told by its effects
// alone. The names stand for the roles in this action, whichever side of the screen the fighters
// are on.
std::optional<std::string> DescribeBlow(const BattleRecord& record, const std::string& attacker,
                                        const std::string& defender)
{
    const auto hit = [&](const std::string& kind) {
        return fmt::format("{}对{}发动了一次{}，造成了{}点伤害", attacker, defender, kind,
                           GetAmount(record.Damage, Colors::Red));
    };
    switch (record.DamageType)
    {
    // Here the defender is the one who acts, and no damage is told.
    case DamageType::Dodge:
        return fmt::format("{}使用{}，成功躲避{}发起的攻击", defender, GetColoredText("闪避", Colors::Blue), attacker);
    case DamageType::Normal:
        return hit(GetColoredText("普通攻击", Colors::Blue));
    case DamageType::Crit:
        return hit(GetColoredText("暴击", Colors::Red));
    case DamageType::DaoFa:
        return DescribeTechnique(record, attacker, defender);
    default:
        return std::nullopt;
    }
}

std::string GetWorldBossRewardsMessage(const WorldBossStatusResponseModel& status)
{
    const auto line = [](const std::string& name, int gain) {
        return name + GetColoredText(fmt::format(" +{}", gain), Colors::Green) + Helper::NewLine;
    };
    int fortunes = 0;
    // The fortunes are summed into a single line: items with counts of 2 and 3 read as +5.
    for (const JiYuanItem& item : status.JiYuanItems)
        fortunes = Add(fortunes, item.Count);
    return line(Constant::GetResourceName(ResourceType::ChuDao), status.ChuDao) +
           line(Constant::GetResourceName(ResourceType::JieYuan), status.JieYuan) + line("机缘", fortunes);
}

}

std::string DescribeAction(const BattleRecord& record, const std::string& attacker, const std::string& defender)
{
    std::vector<std::string> lines;
    if (auto blow = DescribeBlow(record, attacker, defender))
        lines.push_back(std::move(*blow));
    for (const BuffItemRecord& item : record.BuffItems)
    {
        // The id of the effect's technique doubles as its kind. The range test also keeps the
        // table index below within 0 to 9: WeakenAttack itself picks the first template, and an id
        // two above it picks the third, the loss of hit points. An id outside the range adds no
        // line.
        const BattleEffect effect{item.DaoFaId};
        if (effect < BattleEffect::WeakenAttack || effect > BattleEffect::Resist)
            continue;
        const DaoFaData& technique = GetById(GameData::Instance.DaoFas, item.DaoFaId);
        // Each template gets all five arguments, though not every one uses them: those that block
        // attacks or casting, for example, leave out the amount {3}. Only healing shows its amount
        // in green.
        lines.push_back(Format(EffectLines[item.DaoFaId - static_cast<int>(BattleEffect::WeakenAttack)], attacker,
                               defender, Names::GetStagedName(technique.Name, item.DaoFaBigLevel),
                               GetAmount(item.DaoFaDamage, effect == BattleEffect::Heal ? Colors::Green : Colors::Red),
                               GetColoredText(item.DaoFaRound, Colors::Blue)));
    }
    // No line break follows the last line, so the caller adds its own separator.
    return Join(lines, Helper::NewLine);
}

std::string GetResultTitle(const BattleResponseModel& battle, bool timedOut)
{
    // The world boss has its own pair of titles and returns before the time-out is looked at, so
    // that mark appears only for other battles.
    if (battle.BattleType == BattleResultType::WorldBoss)
        return battle.IsScuessful ? "成功伏魔奖励" : "参与伏魔奖励";
    return fmt::format("{}{}", battle.IsScuessful ? "战斗胜利" : "战斗失败", timedOut ? "【超时】" : "");
}

std::string GetRewardsMessage(const BattleResponseModel& battle, const WorldBossStatusResponseModel& status)
{
    const auto outcome = [&](std::string_view won, std::string_view lost) {
        return battle.IsScuessful ? GetColoredText(won, Colors::Green) : GetColoredText(lost, Colors::Red);
    };
    // A BiShi battle brings its text along ready-made, and the world boss takes its yield from the
    // status instead of the battle. The challenges have fixed texts, green when won and red when
    // lost.
    switch (battle.BattleType)
    {
    case BattleResultType::BiShi:
        return battle.Rewards;
    case BattleResultType::TiaoZhanNormal:
        return outcome("挑战成功！并未获得任何奖励", "挑战失败，请稍后尝试挑战");
    case BattleResultType::TiaoZhanZuZhang:
        return outcome("挑战族长成功，恭喜成为新任族长", "挑战族长失败，请稍后尝试挑战");
    case BattleResultType::TiaoZhanJinDi:
        return outcome("恭喜道友挑战成功，进入禁地下一层", "禁地挑战失败，还请道友潜心修炼");
    case BattleResultType::TiaoZhanQiLing:
        return outcome("恭喜道友挑战器灵成功", "禁地挑战器灵失败，还请道友潜心修炼");
    case BattleResultType::WorldBoss:
        return GetWorldBossRewardsMessage(status);
    default:
        return "神秘物品";
    }
}

}
