/*
 * Carries out the requests about fruits and about the stacks of thoughts and spirits tied to them.
 * A rule typically validates the request, takes the price, changes the player and sends the client
 * a message from which it can repeat the change. Fruits dissolve into thoughts, thoughts merge
 * into a higher quality, condense into new fruits or become spirits, and spirits pay for rerolling
 * a fruit's properties. `GrantDaoGuo` is the shared way to hand out a new fruit.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

namespace
{

// Returns a shared pointer and not a reference, because callers erase the fruit from the list and
// still read it afterwards.
std::shared_ptr<DaoGuoItem> GetInactiveFruit(const Turn& turn, const Player& player)
{
    auto fruit = GetById(player.DaoGuo.Items, turn.Id());
    Require(!fruit->IsActive, "道果正在激活中");
    return fruit;
}

void Upgrade(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateUpgradeDaoGuo(player, turn.Id()));
    DaoGuoItem& fruit = *GetById(player.DaoGuo.Items, turn.Id());
    const DaoGuoData& row = GetById(Tables.DaoGuos, fruit.Quality);
    // A percentage of the experience for the next level, which grows with the fruit's level. With
    // a `DaoGuoCost` of 2, level 10 and a base of 50 it is 70%.
    const double percent = Tables.CommonConfig.DaoGuoCost * fruit.Level + row.UpgradeExpConsume;
    turn.PayExp(player.Exp.UpgradeExp * percent / 100, "升级道果");
    turn.Pay(ResourceType::DunWuDian, row.UpgradeDunWuConsume);
    // The level rises only here, after both payments, so the price is that of the old level.
    turn.Send(ResponseType::UpgradeDaoGuo, {.Id = fruit.Id, .ValueInt32 = ++fruit.Level});
}

void SwitchActive(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateJiHuoDaoGuo(player, turn.Id()));
    DaoGuoItem& fruit = *GetById(player.DaoGuo.Items, turn.Id());
    fruit.IsActive = !fruit.IsActive;
    turn.Send(ResponseType::JiHuoDaoGuoStatus, {.Id = fruit.Id, .ValueInt32 = fruit.IsActive});
}

void Devour(Turn& turn, Player& player)
{
    const auto fruit = GetInactiveFruit(turn, player);
    std::erase(player.DaoGuo.Items, fruit);
    turn.Send(ResponseType::TunShiDaoGuo, {.ValueInt32 = fruit->Id});
    // Half of the level times the upgrade price: level 5 at a price of 30 returns 75, and level 0
    // returns nothing.
    turn.Grant(ResourceType::DunWuDian,
               Multiply(fruit->Level, GetById(Tables.DaoGuos, fruit->Quality).UpgradeDunWuConsume) / 2);
}

void Dissolve(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateHuaDao(player, turn.Id()));
    const auto fruit = GetInactiveFruit(turn, player);
    std::erase(player.DaoGuo.Items, fruit);
    player.DaoGuo.AddDaoNian(fruit->LocationId, fruit->Quality, 1);
    turn.Send(ResponseType::HuaDao, {.Id = fruit->Id, .ValueInt32 = fruit->LocationId, .ValueInt64 = fruit->Quality});
}

/// Spirits gained come from as many thoughts of the location; spirits spent touch no thought.
void ChangeSpirits(Turn& turn, Player& player, int locationId, int quality, int count)
{
    if (count > 0)
        TakeFromStack(player.DaoGuo.DaoNianItems, locationId, quality, count);
    // Qualities below `HuaLingLevel` have no stored spirits, yet the message goes out for them
    // too. A missing entry starts at 0, and the balance is not checked here, so callers that spend
    // must validate first.
    if (quality >= DaoGuo::HuaLingLevel)
        player.DaoGuo.DaoLingItems[std::to_string(quality)] += count;
    turn.Send(ResponseType::DaoLing, {.Id = locationId, .Count = count, .ValueInt32 = quality});
}

/// Pays for reshaping or regrowing the fruit, and gives a new one to take the changed property from.
DaoGuoItem PayForReroll(Turn& turn, Player& player, const DaoGuoItem& fruit, ResourceType resource, int baseCost)
{
    // The price is as many spirits as the fruit's quality, one quality lower: a fruit of quality 6
    // costs 6 spirits of quality 5.
    ChangeSpirits(turn, player, fruit.LocationId, fruit.Quality - 1, -fruit.Quality);
    // For quality 6, location 9 and a base cost of 100 this is 6 * 109 = 654.
    turn.Pay(resource, Multiply(fruit.Quality, fruit.LocationId + baseCost));
    turn.Pay(ResourceType::DunWuDian, Multiply(fruit.Quality, fruit.LocationId + DaoNianItem::NingDaoNeedDunWuDian));
    return RollDaoGuo(turn.Random, player, fruit.LocationId, fruit.Quality);
}

void Reshape(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateSuDao(player, turn.Id()));
    const auto fruit = GetInactiveFruit(turn, player);
    // Only the type is taken from the newly rolled fruit. The rest of it is discarded, and the
    // player's fruit keeps its id, level and attributes.
    fruit->Type = PayForReroll(turn, player, *fruit, ResourceType::DaoXin, DaoNianItem::NingDaoNeedDaoXin).Type;
    turn.Send(ResponseType::DaoGuoChanged, {.Id = fruit->Id, .ValueInt32 = fruit->Type});
}

void Regrow(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateYuDao(player, turn.Id()));
    const auto fruit = GetInactiveFruit(turn, player);
    fruit->AttributeTypes =
        PayForReroll(turn, player, *fruit, ResourceType::XianYuan, DaoNianItem::NingDaoNeedXianYuan).AttributeTypes;
    // The attributes do not fit a number, so the whole fruit is sent, whereas `Reshape` sends just
    // the new type.
    turn.Send(ResponseType::DaoGuoChanged, {.Id = fruit->Id, .Message = ToJson(*fruit)});
}

void MergeThoughts(Turn& turn, Player& player)
{
    const auto [location, quality, count] = GetStackOrder(turn);
    Require(DataValidation::ValidateHeDao(player, location, quality, count));
    // Each merged thought uses up `quality` plus a constant of the lower ones. If the constant
    // were 2, making 3 thoughts of quality 5 would take 3 * (4 + 2) = 18 of quality 4.
    TakeFromStack(player.DaoGuo.DaoNianItems, location, quality, Multiply(count, quality + DaoNianItem::HeDaoBaseCout));
    player.DaoGuo.AddDaoNian(location, quality + 1, count);
    // Carries the quality that was used up, not the one that was made.
    turn.Send(ResponseType::HeDao, {.Id = location, .ValueInt32 = count, .ValueInt64 = quality});
}

void CondenseThoughts(Turn& turn, Player& player)
{
    const auto [location, quality, count] = GetStackOrder(turn);
    Require(DataValidation::ValidateNingDao(player, location, quality, count));
    // Price per fruit times the count: 2 fruits of quality 5 at location 7 with a base of 10 cost
    // 2 * 5 * 17 = 170. The third payment below counts the location twice.
    turn.Pay(ResourceType::XianYuan, Multiply(count, quality, location + DaoNianItem::NingDaoNeedXianYuan));
    turn.Pay(ResourceType::DaoXin, Multiply(count, quality, location + DaoNianItem::NingDaoNeedDaoXin));
    turn.Pay(ResourceType::DunWuDian, Multiply(count, quality, 2 * location + DaoNianItem::NingDaoNeedDunWuDian));
    TakeFromStack(player.DaoGuo.DaoNianItems, location, quality, count);
    turn.Send(ResponseType::NingDao, {.Id = location, .ValueInt32 = count, .ValueInt64 = quality});
    // Follows the message above, so the client removes the thoughts before the fruits arrive. Each
    // fruit is rolled and announced by itself.
    for (int made = 0; made < count; ++made)
        GrantDaoGuo(turn, player, location, {.BestQuality = quality});
}

void SpiritualiseThoughts(Turn& turn, Player& player)
{
    const auto [location, quality, count] = GetStackOrder(turn);
    Require(DataValidation::ValidateHuaLing(player, location, quality, count));
    // `ChangeSpirits` reads a count that is not positive as spending and would leave the thoughts
    // untouched, so only positive counts may reach it.
    Require(count > 0, "化灵失败，化灵数量错误");
    if (quality >= DaoGuo::HuaLingLevel)
        turn.Pay(ResourceType::DunWuDian, Multiply(count, quality, location, 2));
    ChangeSpirits(turn, player, location, quality, count);
}

}

RuleTable GetDaoGuoRules()
{
    return {
        {RequestType::UpgradeDaoGuo, Upgrade},
        {RequestType::JiHuoDaoGuo, SwitchActive},
        {RequestType::SellDaoGuo, Devour},
        {RequestType::HuaDao, Dissolve},
        {RequestType::SuDao, Reshape},
        {RequestType::YuDao, Regrow},
        {RequestType::HeDao, MergeThoughts},
        {RequestType::NingDao, CondenseThoughts},
        {RequestType::HuaLing, SpiritualiseThoughts},
    };
}

// Only the best quality of the haul becomes a fruit. `StackRest` deals with the remainder, whose
// result travels in the same message as the fruit.
void GrantDaoGuo(Turn& turn, Player& player, int locationId, const Haul& haul)
{
    const auto fruit = std::make_shared<DaoGuoItem>(RollDaoGuo(turn.Random, player, locationId, haul.BestQuality));
    // New fruits go to the front of the list.
    player.DaoGuo.Items.insert(player.DaoGuo.Items.begin(), fruit);
    DaoGuoResponseModel message;
    message.DaoGuos = {ToJson(*fruit)};
    message.DaoNians = StackRest(haul, locationId, player.DaoGuo.DaoNianItems);
    turn.Send(message);
}

}
