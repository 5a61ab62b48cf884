/*
 * Applies answers about exploring and sweeping lands, gifts, and the two timed tasks of DaoYin.
 * Most handlers either store a running task or clear it, with an Id of 0 or a flag in the answer
 * marking the end. Land counters are raised by the amounts received, so applying the same answer
 * twice would count twice.
 */
#include "client/Extensions.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/tables/GameData.h"

namespace Vantrel::Client::Handlers
{

using namespace Data;

void ExploreFudi(Player& player, const CommonResponseModel& model)
{
    auto& xianYuan = player.XianYuan;
    const int id = GetById(GameData::Instance.XianYuans, Required(model.Id)).Id;
    // The first visit to a land adds its entry, so the code below can rely on having one.
    const auto land = FindOrAppend(xianYuan.Items, id);
    land->Restore();
    // A ValueInt32 of 1 means that the exploration has ended. Any other value, or none, describes
    // a task that is still running.
    if (model.ValueInt32 == 1)
    {
        xianYuan.ExploreTask.reset();
        // A find stores its number and starts the count of tries again, while 0 adds one failed
        // try. With 4 tries so far, a result of 0 gives 5 and a result of 2 gives 0 tries and
        // MadeItems 2.
        if (const int found = GetSmallValue(model); found != 0)
        {
            land->ExploredTimes = 0;
            land->MadeItems = found;
            land->Restore();
        }
        else
            land->ExploredTimes = Add(land->ExploredTimes, 1);
    }
    else
        xianYuan.ExploreTask = ReadTask(model);
    SendMessage(Messages::EXPLOREFUDI, id);
}

void SweepFudiStatus(Player& player, const CommonResponseModel& model)
{
    auto& tasks = player.XianYuan.SweepTasks;
    const int id = Required(model.Id);
    if (id == 0)
        tasks.clear();
    else if (model.Count != 0 || !RemoveTask(tasks, id))
        PutTask(tasks, ReadTask(model, Required(model.ValueInt32)));
    SendMessage(Messages::SWEEPFUDISTATUS);
}

void SweepFudi(Player& player, const CommonResponseModel& model)
{
    const auto land = GetById(player.XianYuan.Items, Required(model.Id));
    // ValueInt32 is the number of new sweeps, not the total.
    land->SweepedTimes = Add(land->SweepedTimes, Required(model.ValueInt32));
    SendMessage(Messages::SWEEPFUDI, land->Id);
}

void RetreiveGifts(Player& player, const TianDaoGiftsResponseModel& model)
{
    player.TianDaoGifts = Client::Extensions::Select(model.TianDaoGiftRecords, [](const TianDaoGiftRecord& record) {
        return std::make_shared<TianDaoGift>(record.TianDaoGift);
    });
    SendMessage(Messages::RETREIVEGIFT);
}

void WenDaoStatus(Player& player, const CommonResponseModel& model)
{
    UpdateCountedTask(player.DaoYin.WenDaoTask, player.DaoYin.WenDaoRequestCount, model);
    SendMessage(Messages::WENDAOSTATUS);
}

void QianNengStatus(Player& player, const CommonResponseModel& model)
{
    if (const int id = Required(model.Id); id != 0)
    {
        // Count is optional: without it the task is replaced but the land's counter stays.
        if (model.Count)
        {
            const auto land = GetById(player.XianYuan.Items, id);
            land->QianNengTimes = Add(land->QianNengTimes, *model.Count);
        }
        player.DaoYin.QianNengTask = ReadTask(model, Required(model.ValueInt32));
    }
    else
        player.DaoYin.QianNengTask.reset();
    SendMessage(Messages::QIANNENGSTATUS);
}

}
