/*
 * Applies the server's answers about arts (`DaoShuItems`) and techniques (`DaoFaItems`), both held
 * in `player.GongFa`. `DaoFa` takes the result of a search, which brings points or a technique;
 * the later handlers upgrade, activate and reorder techniques that the player already holds.
 */
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/helper/Helper.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

// `BigLevel` selects the colour, so the name has to be built after that level is updated.
std::string GetTechniqueName(const DaoFaItem& technique)
{
    return Helper::GetColoredText("【" + technique.Name + "】", technique.BigLevel);
}

// Puts the technique at the front of the list and resets the collected points to zero.
void LearnTechnique(GongFa& gongFa, const DaoFaData& data, int orderId)
{
    gongFa.DaoFaItems.insert(gongFa.DaoFaItems.begin(),
                             std::make_shared<DaoFaItem>(DaoFaItem{.Id = data.Id, .OrderId = orderId}));
    gongFa.XunDaoPoints = 0;
    gongFa.Restore();
    ShowMarkup("恭喜成功领悟道法" + Helper::GetColoredText("【" + data.Name + "】", Colors::Green));
}

}

void UpgradeDaoShu(Player& player, const CommonResponseModel& model)
{
    const auto& art = GetById(GameData::Instance.DaoShus, Required(model.Id));
    SetValue(player.GongFa.DaoShuItems, art.Id, Required(model.ValueInt32));
    player.GongFa.Restore();
    // This count is derived from the arts' buff, so it is read again after the new level is stored
    // and restored.
    player.ShenHun.Count = player.GongFa.GetDaoShuBuff(GongFa::ShenHun);
    player.ShenHun.Restore();
    SendMessage(Messages::UPGRADEDAOSHU);
    ShowGain(art.Name + "升级成功");
}

void XunDaoStatus(Player& player, const CommonResponseModel& model)
{
    UpdateCountedTask(player.GongFa.XunDaoTask, player.GongFa.XunDaoRequestedCount, model);
    SendMessage(Messages::XUNDAOSTATUS);
}

void DaoFa(Player& player, const CommonResponseModel& model)
{
    auto& gongFa = player.GongFa;
    // A `Count` takes precedence: if it is present, the message brings points and `Id` does not
    // add a technique.
    if (model.Count)
    {
        gongFa.XunDaoPoints = Add(gongFa.XunDaoPoints, *model.Count);
        ShowGain(fmt::format("寻道成功，获得{}点道法值", *model.Count));
    }
    else if (const int id = model.Id.value_or(0); id > 0)
    {
        // Finding a technique that is already held counts as a failed search; the points stay as
        // they are.
        if (FindById(gongFa.DaoFaItems, id))
            ShowLoss("寻道失败，没有获得任何道法");
        else
            LearnTechnique(gongFa, GetById(GameData::Instance.DaoFas, id), Required(model.ValueInt32));
    }
    // The message carries the id when there is one, and an empty `std::any` otherwise.
    SendMessage(Messages::DAOFACHANGED, model.Id ? std::any(*model.Id) : std::any());
}

void UpgradeDaoFa(Player& player, const CommonResponseModel& model)
{
    const auto technique = GetById(player.GongFa.DaoFaItems, Required(model.Id));
    technique->Level = Required(model.ValueInt32);
    technique->BigLevel = GetSmallValue(model);
    technique->Restore();
    ShowGain("恭喜升级道法" + GetTechniqueName(*technique) + "成功");
    SendMessage(Messages::UPGRADEDAOFA);
}

void JiHuoDaoFa(Player& player, const CommonResponseModel& model)
{
    const auto technique = GetById(player.GongFa.DaoFaItems, Required(model.Id));
    technique->IsActive = Required(model.Count) == 1;
    technique->ShengYanCount = Required(model.ValueInt32);
    // The cost is shown on activation alone. It is the count times the price for this technique: a
    // count of 3 at a price of 20 shows 60.
    if (technique->IsActive)
    {
        const auto cost = Multiply(technique->ShengYanCount, Helper::GetShengYanCost(technique->Id));
        ShowMarkup(fmt::format("消耗【{}】圣言，激活道法{}成功", cost, GetTechniqueName(*technique)));
    }
    player.GongFa.Restore();
    SendMessage(Messages::SHENGYANCHANGED);
}

// Moves a technique by swapping order numbers with the one at the target position. The list itself
// is not rearranged.
void MoveDaoFa(Player& player, const CommonResponseModel& model)
{
    auto& techniques = player.GongFa.DaoFaItems;
    const auto moved = GetById(techniques, Required(model.Id));
    // A positive value moves towards lower numbers: order 5 with value 1 gives 4, and with -1
    // gives 6. The subtraction is done in 64 bits so that it cannot overflow.
    const auto orderId = std::int64_t{moved->OrderId} - Required(model.ValueInt32);
    // If no technique has the target number, as at either end, nothing is swapped, but the message
    // still goes out.
    if (const auto other = FindIf(techniques, [&](const DaoFaItem& item) { return item.OrderId == orderId; }))
        std::swap(moved->OrderId, other->OrderId);
    SendMessage(Messages::MOVEDAOFA);
}

}
