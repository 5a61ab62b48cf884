/*
 * Creates accounts, resets passwords and brings a player up to date at login. Welcome keeps a
 * fixed order: it renews the daily chances, adds the experience gathered while away and only then
 * packs the player, so that the client receives a state that includes both. New players pass
 * through the same RenewDay and so begin with a full set of chances and a first gift.
 */
#include "host/Config.h"
#include "host/services/Utility.h"
#include "tools/devserver/game/NewPlayer.h"
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Rivals.h"

namespace Vantrel::DevServer
{

namespace
{

// In milliseconds, the unit of the timestamps that these are compared with.
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Day = Minute * 60 * 24;
constexpr int MaxUserNameLength = 64;

// A counter with a daily limit has to be reset here, or it would stay used up for good. Most count
// upwards from 0, but ShouHuTimes counts what is left and so starts at 3.
void RenewDay(Player& player, std::int64_t now)
{
    player.DaoXin.RequestedCount = 0;
    player.XianYuan.Count = 0;
    player.DaoYin.WenDaoRequestCount = 0;
    player.GongFa.XunDaoRequestedCount = 0;
    player.Equipment.TiaoZhanCount = 0;
    player.ZhongZu.TiaoZhanCount = 0;
    player.WorldBoss.AttackCount = 0;
    player.MiJingTask.TotalTimes = 0;
    player.ShiDao.ShiDaoCount = player.ShiDao.TiaoZhanCount = 0;
    player.ShiDao.BuffCount = player.ShiDao.BuffPercent = 0;
    player.TianFu.CanReset = player.XiangXing.CanReset = true;
    player.JinDi.ShouHuTimes = 3;
    for (const auto& heart : player.DaoXin.DaoXinItems)
        heart->RongHeTimes = 0;
    for (const auto& path : player.DaoHang.Items)
        path->Count = path->Turns = 0;
    for (const auto& land : player.XianYuan.Items)
        land->SweepedTimes = land->QianNengTimes = 0;
    for (const auto& location : player.MingGe.Items)
        location->ZhuZaoTimes = 0;
    // The day number makes the ident differ from day to day: a time of 172'800'000 gives day-2.
    // Gifts are added to those still in the list.
    player.TianDaoGifts.push_back(
        std::make_shared<TianDaoGift>(TianDaoGift{.Ident = "day-" + std::to_string(now / Day),
                                                  .Title = "百年之礼",
                                                  .ResourceType = ResourceType::DunWuDian,
                                                  .Count = 30,
                                                  .Message = "天道酬勤，每百年赐下一份薄礼。"}));
}

RegisterResult CreateAccount(World& world, const RegisterRequestModel& request)
{
    // The checks run in order and the first that fails names the result. The name's length is
    // limited here in addition to the shared validation.
    if (!DataValidation::ValidateUserAndName(request.UserName, request.Password, request.Name).IsValidated ||
        Length(request.UserName) > MaxUserNameLength)
        return RegisterResult::Failed;
    if (world.Accounts.Find(request.UserName))
        return RegisterResult::UserExists;
    if (IsNameTaken(world, request.Name))
        return RegisterResult::PlayerNameExists;
    if (HasSeparator(request.Name))
        return RegisterResult::SensitiveName;

    // Reached only after the checks above, so a refused request leaves no account behind.
    world.Accounts.Add(request.UserName, request.Password,
                       MakeNewPlayer(request.Name, request.Gender, Utility::GetTimestamp()));
    return RegisterResult::Succeeded;
}

ResetPasswordResult ResetPassword(World& world, const ResetPasswordByPwd2RequestModel& request)
{
    const auto account = world.Accounts.Find(request.UserName);
    if (!account)
        return ResetPasswordResult::UserNoExists;
    // The password in this request is compared with the account's second one. The main password
    // then becomes the configured value, not one that the request chooses.
    if (!account->Password2.Matches(request.Password))
        return ResetPasswordResult::Password2Incorrect;
    account->Password.Set(Config::ResetPassword);
    return ResetPasswordResult::Succeeded;
}

}

std::shared_ptr<Player> MakeNewPlayer(std::string name, int gender, std::int64_t now)
{
    auto player = std::make_shared<Player>(std::move(name), gender);
    player->CreatedTimestamp = now;
    player->LogEvents = {{0, 0}};
    player->AdDelay = Minute;
    RenewDay(*player, now);
    return player;
}

MessageBody Register(World& world, const RegisterRequestModel& request)
{
    // The outcome, success or not, travels as the number of the enum value in the id.
    return Encode(ResponseType::Register, {.Id = static_cast<int>(CreateAccount(world, request))});
}

MessageBody ResetPasswordByPwd2(World& world, const ResetPasswordByPwd2RequestModel& request)
{
    return Encode(ResponseType::ResetPasswordByPwd2, {.Id = static_cast<int>(ResetPassword(world, request))});
}

void Welcome(Turn& turn, Player& player)
{
    // Day numbers are compared, not the time that has passed: two logins a minute apart renew the
    // day if its boundary lies between them, while two on the same day do not.
    if (turn.Now / Day > turn.Account.RenewedAt / Day)
    {
        RenewDay(player, turn.Now);
        turn.Account.RenewedAt = turn.Now;
    }

    OfflineRewardResponseModel reward;
    // Read before CollectPractice, which settles the time up to now.
    reward.Time = Subtract(turn.Now, turn.Account.PractisedUntil);
    // Before an interval is full there is no value, and the gain counts as zero.
    const Number gain = CollectPractice(turn, player).value_or(Number::Zero);
    reward.Records = {{ResourceType::Exp, gain}};
    // Added before the player is packed below; the reward message only tells the client what the
    // packed experience already contains.
    player.Exp.CurrentExp = player.Exp.CurrentExp + gain;

    // The version is left empty when the world has no GetVersion.
    turn.Send(ResponseType::PlayerInfo, {.Id = static_cast<int>(LoginResult::Accepted),
                                         .Name = turn.World.GetVersion ? turn.World.GetVersion() : "",
                                         .Message = PackPlayer(player, turn.Now)});
    // A relogin after a dropped connection is not worth a dialog.
    if (reward.Time >= Minute)
        turn.Send(reward);
}

bool HasSeparator(std::string_view name)
{
    // CreateAccount refuses such names, so a list that uses these characters as separators can
    // still be split correctly.
    return name.find_first_of(":;") != std::string_view::npos;
}

}
