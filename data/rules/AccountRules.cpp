/*
 * Checks the account form, the character's name and the setting of the second password, and weighs
 * the two purchases paid in GongDe against the player's balance. The form rule hands the name on
 * to the name rule.
 */
#include "data/core/Text.h"
#include "data/rules/Checks.h"
#include "data/rules/ShopConsts.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

constexpr int LongestName = 6;

}

ValidationResult ValidateUserAndName(std::string_view userName, std::string_view password, std::string_view name)
{
    if (IsBlank(userName))
        return Response("请输入账号");
    if (IsBlank(password))
        return Response("请输入密码");
    return ValidateUserName(name);
}

ValidationResult ValidateUserName(std::string_view name)
{
    if (IsBlank(name))
        return Response("请输入道号");
    // Counts UTF-16 units, not bytes, so six Chinese characters of three UTF-8 bytes each still
    // fit.
    if (Utf16Length(name) > LongestName)
        return Response("道号限制在六个字符以内");
    if (name.find(' ') != std::string_view::npos)
        return Response("道号不能包含空格");
    return Response();
}

ValidationResult ValidateSetPassword2(const Player& player, std::string_view password)
{
    // One earlier setting is enough to refuse, whatever the password.
    if (player.SetPassword2Count > 0)
        return Response("无设置二级密码次数");
    if (IsBlank(password))
        return Response("密码不能为空");
    return Response();
}

ValidationResult ValidateGongDeBuyChangeName(const Player& player)
{
    return ValidateGongDe(player, ShopConsts::GongDe::ChangeNameCost);
}

ValidationResult ValidateGongDeBuyChangeZhongZu(const Player& player)
{
    return ValidateGongDe(player, ShopConsts::GongDe::ChangeZhongZuCost);
}

}
