/*
 * Applies changes to the player's fruits (`Items`) and to the stacks of thoughts (`DaoNianItems`),
 * which are kept by location and quality. Handlers follow one pattern: change the items, call
 * `daoGuo.Restore()`, then show a popup or send a message. `NingDao` and `AutoRongHeTianDao` share
 * `Condense` and differ just in the quality that the popup names.
 */
#include "client/Constant.h"
#include "client/LocationNames.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/helper/Helper.h"
#include "data/json/Json.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

constexpr std::string_view DaoNian = "道念";

/// Throws for a kind or a quality that does not exist, before the player holds such a fruit.
DaoGuoItem Restored(DaoGuoItem fruit)
{
    fruit.Restore();
    return fruit;
}

/// Spends thoughts on a fruit. The popup names them `rise` qualities above their own.
void Condense(DaoGuo& daoGuo, const CommonResponseModel& model, int rise)
{
    const int locationId = Required(model.Id);
    const int quality = GetSmallValue(model);
    const int count = Required(model.ValueInt32);
    TakeFromStack(daoGuo.DaoNianItems, locationId, quality, count);
    daoGuo.Restore();
    // The stack is reduced at `quality`; `rise` affects the popup alone. With quality 2 and a rise
    // of 1, thoughts of quality 2 are spent and the text names quality 3.
    const int shown = Add(quality, rise);
    ShowMarkup(fmt::format("消耗{}个{}·{}，凝道成功", count, Names::GetDaoXinName(locationId),
                           GetQualityName(shown, DaoNian, shown)));
    SendMessage(Messages::DAONIANCHANGED);
}

}

// Adds the received fruits and thoughts and lists them all in a single reward popup.
void RongHeDaoGuo(Player& player, const DaoGuoResponseModel& model)
{
    auto& daoGuo = player.DaoGuo;
    std::string lines;
    for (const auto& json : model.DaoGuos)
    {
        const auto fruit = std::make_shared<DaoGuoItem>(Restored(FromJson<DaoGuoItem>(json)));
        // Inserting at the front reverses the order: after A and B arrive, the list starts with B,
        // A, while the popup names A first.
        daoGuo.Items.insert(daoGuo.Items.begin(), fruit);
        lines += fmt::format("{}·{}{}", Names::GetLocationName(fruit->LocationId), fruit->FullName, Helper::NewLine);
    }
    for (const auto& text : model.DaoNians)
    {
        const StackEntry entry(text);
        lines += fmt::format("{}·{}·{}{}", Names::GetTianDaoName(entry.LocationId),
                             GetQualityName(entry.Quality, DaoNian), entry.CountText, Helper::NewLine);
        daoGuo.AddDaoNian(entry.LocationId, entry.Quality, entry.Count);
    }
    // One call after both loops is enough, since nothing reads the restored state in between.
    daoGuo.Restore();
    DisplayMessageResult("获得奖励", lines);
    SendMessage(Messages::DAOGUOSTATUS);
}

void JiHuoDaoGuoStatus(Player& player, const CommonResponseModel& model)
{
    GetById(player.DaoGuo.Items, Required(model.Id))->IsActive = Required(model.ValueInt32) == 1;
    player.DaoGuo.Restore();
    SendMessage(Messages::DAOGUOSTATUS);
}

void UpgradeDaoGuo(Player& player, const CommonResponseModel& model)
{
    // An answer without a value changes nothing, and no message is sent either.
    if (!model.ValueInt32)
        return;
    GetById(player.DaoGuo.Items, Required(model.Id))->Level = *model.ValueInt32;
    player.DaoGuo.Restore();
    SendMessage(Messages::UPGRADEDAOGUO);
}

void TunShiDaoGuo(Player& player, const CommonResponseModel& model)
{
    // `ValueInt32` names the fruit to remove. If the player does not hold it, the removal is
    // skipped, but the screen is still refreshed.
    if (const auto fruit = FindById(player.DaoGuo.Items, Required(model.ValueInt32)))
    {
        std::erase(player.DaoGuo.Items, fruit);
        player.DaoGuo.Restore();
    }
    SendMessage(Messages::DAOGUOSTATUS);
}

// Handles two kinds of change. A value gives the fruit a new type; otherwise a non-empty text is
// JSON that replaces the fruit as a whole. With neither, the state is just restored and the screen
// refreshed.
void DaoGuoChanged(Player& player, const CommonResponseModel& model)
{
    auto& fruits = player.DaoGuo.Items;
    std::string news;
    if (model.ValueInt32)
    {
        const auto fruit = GetById(fruits, Required(model.Id));
        // The name is read before the fruit changes, so the popup shows the old one.
        news = "【" + fruit->FullName + "】塑道成功";
        // The change is made on a copy. If `Restored` rejects the new type, the held fruit keeps
        // its old state.
        DaoGuoItem shaped = *fruit;
        shaped.Type = *model.ValueInt32;
        *fruit = Restored(std::move(shaped));
    }
    else if (!model.Message.empty())
    {
        const auto fruit = GetById(fruits, Required(model.Id));
        // Here too the popup uses the name from before the replacement.
        news = "【" + fruit->FullName + "】育道成功";
        *fruit = Restored(FromJson<DaoGuoItem>(model.Message));
    }
    player.DaoGuo.Restore();
    if (!news.empty())
        ShowGain(news);
    SendMessage(Messages::DAOGUOSTATUS);
}

// Turns one fruit into one thought of the given location and quality.
void HuaDao(Player& player, const CommonResponseModel& model)
{
    auto& daoGuo = player.DaoGuo;
    const int locationId = Required(model.ValueInt32);
    const int quality = GetSmallValue(model);
    const auto thought = Names::GetDaoXinName(locationId) + GetQualityName(quality, DaoNian);
    // If the fruit is not held, nothing is erased, and the thought is added all the same.
    std::erase(daoGuo.Items, FindById(daoGuo.Items, Required(model.Id)));
    daoGuo.AddDaoNian(locationId, quality, 1);
    daoGuo.Restore();
    ShowMarkup(Helper::GetColoredText(Constant::Reward, Colors::Green) + thought);
    SendMessage(Messages::DAONIANCHANGED);
    SendMessage(Messages::DAOGUOSTATUS);
}

// Merges thoughts into the next higher quality.
void HeDao(Player& player, const CommonResponseModel& model)
{
    auto& daoGuo = player.DaoGuo;
    const int locationId = Required(model.Id);
    const int quality = GetSmallValue(model);
    const int merged = Add(quality, 1);
    const int count = Required(model.ValueInt32);
    // The price per merged thought grows with quality. For a count of 2 at quality 3, it takes 2 ×
    // (`HeDaoBaseCout` + 3) thoughts of quality 3 and adds 2 of quality 4.
    TakeFromStack(daoGuo.DaoNianItems, locationId, quality, Multiply(count, Add(DaoNianItem::HeDaoBaseCout, quality)));
    daoGuo.AddDaoNian(locationId, merged, count);
    daoGuo.Restore();
    ShowMerged(count, Names::GetDaoXinName(locationId), merged, DaoNian);
    SendMessage(Messages::DAONIANCHANGED);
}

void NingDao(Player& player, const CommonResponseModel& model)
{
    Condense(player.DaoGuo, model, 0);
}

void AutoRongHeTianDao(Player& player, const CommonResponseModel& model)
{
    Condense(player.DaoGuo, model, 1);
}

// Spends thoughts and, from the quality `HuaLingLevel` upwards, turns them into the same number of
// spirits.
void DaoLing(Player& player, const CommonResponseModel& model)
{
    auto& daoGuo = player.DaoGuo;
    const int count = Required(model.Count);
    const int quality = Required(model.ValueInt32);
    // With a count of zero the stack is left alone, and the location in `Id` is not needed.
    if (count > 0)
        TakeFromStack(daoGuo.DaoNianItems, Required(model.Id), quality, count);
    const bool yieldsSpirits = quality >= DaoGuo::HuaLingLevel;
    if (yieldsSpirits)
    {
        // Spirits are kept by quality, written as text. The subscript creates a missing entry with
        // 0, so the first gain needs no special case.
        int& spirits = daoGuo.DaoLingItems[std::to_string(quality)];
        spirits = Add(spirits, count);
    }
    daoGuo.Restore();

    const int colorId = GetById(GameData::Instance.DaoGuos, quality).ColorId;
    // Below the threshold the thoughts are spent as well, and the popup says that no spirits came
    // of it.
    if (yieldsSpirits)
        AddMessage(Helper::GetColoredText(Helper::GetLevelNumber(quality) + "阶道灵", colorId), count);
    else
        ShowMarkup("消耗" + GetQualityName(quality, DaoNian, colorId) + "并不获得道灵");
    SendMessage(Messages::DAONIANCHANGED);
}

}
