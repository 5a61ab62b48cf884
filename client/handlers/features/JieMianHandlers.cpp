/*
 * Applies server answers about the player's race and locations, then sends a message naming the
 * change. Answers about the player are first written into the player model, while the location
 * records are moved on as they came. A change of race also rebuilds the parts of the model that
 * depend on it before it is announced.
 */
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

namespace Vantrel::Client::Handlers
{

using namespace Data;

void PoJie(Player& player, const CommonResponseModel& model)
{
    player.PoJie = Required(model.ValueInt32);
    SendMessage(Messages::POJIESTATUS);
}

void DaoZhongStatus(const CommonResponseModel& model)
{
    SendMessage(Messages::DAOZHONGSTATUS, Required(model.ValueInt32));
}

void GetDaoZhong(Player& player, const CommonResponseModel& model)
{
    player.DaoZhong.Count = Required(model.ValueInt32);
    player.DaoZhong.Id = player.Location().Id;
    player.RestoreExp();
    SendMessage(Messages::GETDAOZHONG);
}

void LocationPopulations(LocationPopulationResponseModel model)
{
    SendRecord(Messages::LOCATIONPOPULATIONS, std::move(model));
}

void LocationZhongZuStatus(LocationZhongZuResponseModel model)
{
    SendRecord(Messages::LOCATIONZHONGZUSTATUS, std::move(model));
}

void ChangeZhongZu(Player& player, const CommonResponseModel& model)
{
    const int id = Required(model.Id);
    const int previous = player.ZhongZu.Id;
    // An id equal to the present one leaves the player untouched and sends no CHANGEZHONGZU.
    if (id == previous)
    {
        AddWarning("切换种族失败，目标种族相同");
        return;
    }
    const auto name = Helper::GetColoredText(GetById(GameData::Instance.ZhongZus, id).Name, 2);
    player.ZhongZu.ChangedCount = Required(model.ValueInt32);
    // The new id goes in before RestoreShopItems, which is given no id.
    player.ZhongZu.Id = id;
    player.ShengWang.Restore(id);
    player.TianFu.Restore(id);
    player.RestoreShopItems();
    SendRecord(Messages::CHANGEZHONGZU, model);
    // A previous id of 0 means no race so far, so the text welcomes a first choice instead of a
    // rebirth.
    ShowNotice(previous == 0 ? "恭喜道友选择成为" + name + "的一员" : "恭喜道友顺利转生成为" + name);
}

}
