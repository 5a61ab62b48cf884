/*
 * Handles the requests to wear an earned title, to buy a custom one and to show or hide it. The
 * rules check their conditions before they change the player, and then send the client the new
 * values.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

namespace
{

void Wear(Turn& turn, Player& player)
{
    Require(player.ChengHao.GetChengHaoById(turn.Id(), turn.Count()), "尚未获得此称号");
    player.ChengHao.ActiveId = turn.Id();
    player.ChengHao.ActiveLocation = turn.Count();
    turn.Send(ResponseType::ChengHaoChanged, {.Id = turn.Id(), .ValueInt32 = turn.Count()});
}

// Both checks come before the payment, so a refused text costs nothing. With 12 `YuanLi` left, one
// change leaves 2 and a second is refused.
void Customize(Turn& turn, Player& player)
{
    constexpr int Cost = 10;
    constexpr int MaxLength = 4;
    const std::string text = turn.Name();
    Require(!IsBlank(text) && Length(text) <= MaxLength, "称号限制在四个字符以内");
    Require(player.YuanLi.Current >= Cost, "愿力不足");

    player.YuanLi.Current -= Cost;
    turn.Send(ResponseType::YuanLiChanged,
              {.Id = Saturate<int>(player.YuanLi.Total), .ValueInt32 = player.YuanLi.Current});
    player.DingZhiChengHao.ChengHao = text;
    // The counter rises while the message is built, so the client gets the new count.
    turn.Send(ResponseType::DingZhiChengHao, {.Id = ++player.DingZhiChengHao.UsedCount, .Message = text});
}

void SwitchCustomTitle(Turn& turn, Player& player)
{
    // Any id but 0 switches the title on.
    player.DingZhiChengHao.IsActived = turn.Id() != 0;
    turn.Send(ResponseType::DingZhiChengHaoStatusChanged, {.Id = turn.Id()});
}

}

RuleTable GetChengHaoRules()
{
    return {
        {RequestType::ActiveChengHao, Wear},
        {RequestType::DingZhiChengHao, Customize},
        {RequestType::ActiveDingZhiChengHao, SwitchCustomTitle},
    };
}

}
