/*
 * Tracks the player's learning and merging tasks and the `DaoXin` and `DaoHang` items that they
 * advance. The handlers store the server's numbers as new values, not as increments, and then
 * notify the screens. The two lists are linked: a `DaoXin` item that becomes full gets a `DaoHang`
 * item with the same id.
 */
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/tables/GameData.h"

namespace Vantrel::Client::Handlers
{

using namespace Data;

void DaoXinStatus(Player& player, const CommonResponseModel& model)
{
    // A missing Id counts as 0, and both mean that no task is running.
    if (model.Id.value_or(0) != 0)
        player.DaoXin.LearnTask = ReadTask(model);
    else
        player.DaoXin.LearnTask.reset();
    SendMessage(Messages::DAOXIN);
}

void DaoXinUpdate(Player& player, const CommonResponseModel& model)
{
    // Looking the id up in the game table, and reading the value below, come before `FindOrAppend`
    // so that a bad message does not leave a new item behind.
    const int id = GetById(GameData::Instance.DaoXins, Required(model.Id)).Id;
    const int madeItems = Required(model.ValueInt32);
    const auto item = FindOrAppend(player.DaoXin.DaoXinItems, id);
    item->MadeItems = madeItems;
    player.DaoXin.Restore();
    // `IsFull` is checked after the restore, once the new count has been taken in.
    if (item->IsFull)
        FindOrAppend(player.DaoHang.Items, id);
    SendMessage(Messages::DAOXIN);
}

void RongHeTianDaoStatus(Player& player, const CommonResponseModel& model)
{
    UpdateTasks(player.DaoXin.RongHeTasks, model);
    SendMessage(Messages::RONGHETIANDAO);
}

void RongHeTianDaoUpdate(Player& player, const CommonResponseModel& model)
{
    const auto item = GetById(player.DaoXin.DaoXinItems, Required(model.Id));
    item->RongHeTimes = Required(model.ValueInt32);
    item->Restore();
    SendMessage(Messages::RONGHETIANDAO);
}

void AutoRongHeStatus(Player& player, const CommonResponseModel& model)
{
    // An answer without an Id compares as false and so switches the status off.
    player.DaoXin.AutoRongHeStatus = model.Id == 1;
    SendMessage(Messages::AUTORONGHESTATUS);
}

// Id 0 clears all tasks. Otherwise a value of 1 stores the task, and any other value removes the
// one with this id.
void DaoHangStatus(Player& player, const CommonResponseModel& model)
{
    auto& tasks = player.DaoHang.WuDaoTasks;
    const int id = Required(model.Id);
    if (id == 0)
        tasks.clear();
    else if (Required(model.ValueInt32) == 1)
        PutTask(tasks, ReadTask(model, Required(model.Count)));
    else
        RemoveTask(tasks, id);
    SendMessage(Messages::DAOHANGWUDAOSTATUS);
}

void DaoHangItemStatus(Player& player, const CommonResponseModel& model)
{
    const auto item = FindById(player.DaoHang.Items, Required(model.Id));
    // An item that the player does not hold is skipped, and no message is sent.
    if (!item)
        return;
    item->Count = Required(model.ValueInt32);
    item->Turns = GetSmallValue(model);
    SendMessage(Messages::DAOHANGCHANGED, item->Id);
}

}
