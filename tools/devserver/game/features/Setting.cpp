/*
 * Serves the account settings: the two passwords, the name, the chances to change name or ZhongZu,
 * and deletion. Refused passwords and names are answered with a result in the usual response,
 * while a refused purchase stops at Require before anything is paid.
 */
#include "data/rules/ShopConsts.h"
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Rivals.h"

namespace Vantrel::DevServer
{

namespace
{

void ResetPassword(Turn& turn, Player&)
{
    const auto request = turn.Request<ResetPasswordRequestModel>();
    auto result = ResetPasswordResult::Succeeded;
    // The order of the tests decides the answer. A wrong old password gives Failed even if the new
    // one is the same, and once the old one has matched the account, comparing the two request
    // fields is enough to find a duplicate.
    if (!turn.Account.Password.Matches(request.OldPassword) || IsBlank(request.NewPassword))
        result = ResetPasswordResult::Failed;
    else if (request.NewPassword == request.OldPassword)
        result = ResetPasswordResult::DuplicatePassword;
    else
        turn.Account.Password.Set(request.NewPassword);
    turn.Send(ResponseType::ResetPassword, {.Id = static_cast<int>(result)});
}

void SetPassword2(Turn& turn, Player& player)
{
    const auto request = turn.Request<SetPassword2RequestModel>();
    const bool isAllowed = DataValidation::ValidateSetPassword2(player, request.Password).IsValidated;
    if (isAllowed)
    {
        turn.Account.Password2.Set(request.Password);
        player.SetPassword2Count = 1;
    }
    // The flag travels as the Id: 1 when the password was set, 0 when it was refused and nothing
    // changed.
    turn.Send(ResponseType::SetPassword2, {.Id = isAllowed});
}

ChangeDaoHaoResult Rename(const World& world, Player& player, const std::string& name)
{
    // The refusals all return before the name or a counter is touched, so a failed attempt uses up
    // no chance.
    if (player.ChangeNameCount <= 0 || !DataValidation::ValidateUserName(name).IsValidated)
        return ChangeDaoHaoResult::Failed;
    if (IsNameTaken(world, name))
        return ChangeDaoHaoResult::PlayerNameExists;
    if (HasSeparator(name))
        return ChangeDaoHaoResult::SensitiveName;

    // The settings screen does the same to the client's player.
    player.Name = name;
    // Chances from rebirths go before bought ones. With 3 rebirths and 2 used, this rename makes
    // it 3 used, and the next one takes from GongDeChangeNameCount.
    if (player.LunHui.UsedLunHuiCount < std::ssize(player.LunHui.LunHuis))
        ++player.LunHui.UsedLunHuiCount;
    else
        --player.GongDeChangeNameCount;
    return ChangeDaoHaoResult::Successded;
}

void ChangeDaoHao(Turn& turn, Player& player)
{
    turn.Send(ResponseType::ChangeDaoHao, {.Id = static_cast<int>(Rename(turn.World, player, turn.Name()))});
}

void DeleteAccount(Turn& turn, Player&)
{
    // The handler touches neither the turn nor the player once the account is removed.
    turn.World.Accounts.Remove(turn.Account);
}

void BuyChangeName(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateGongDeBuyChangeName(player));
    turn.Pay(ResourceType::GongDe, ShopConsts::GongDe::ChangeNameCost);
    // The increment happens inside the message, so the client gets the count with the new chance
    // in it. Rename takes it down again when no rebirth chance is left.
    turn.Send(ResponseType::GongDeChangeName, {.ValueInt32 = ++player.GongDeChangeNameCount});
}

void BuyChangeZhongZu(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateGongDeBuyChangeZhongZu(player));
    turn.Pay(ResourceType::GongDe, ShopConsts::GongDe::ChangeZhongZuCost);
    turn.Send(ResponseType::GongDeChangeZhongZu, {.ValueInt32 = ++player.GongDeChangeZhongZuCount});
}

}

RuleTable GetSettingRules()
{
    return {
        {RequestType::ResetPassword, ResetPassword},       {RequestType::SetPassword2, SetPassword2},
        {RequestType::ChangeDaoHao, ChangeDaoHao},         {RequestType::DeleteAccount, DeleteAccount},
        {RequestType::GongDeBuyChangeName, BuyChangeName}, {RequestType::GongDeBuyChangeZhongZu, BuyChangeZhongZu},
    };
}

}
