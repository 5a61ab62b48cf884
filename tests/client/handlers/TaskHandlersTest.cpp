/*
 * Checks how status messages start, replace and end the player's tasks, both in lists and in
 * single slots. In a task's braces the id comes first, then the start time from ValueInt64, then a
 * number of times, which mostly comes from ValueInt32. A field sent as zero and a field left out
 * are different cases, and several rows differ in just that. Rows are independent: each expected
 * change starts from what Given set up.
 */
#include "tests/client/handlers/HandlerFixture.h"

namespace Vantrel::Client
{

using TaskHandlers = HandlerFixture;

TEST_F(TaskHandlers, EachListHasItsOwnWayToEndATask)
{
    Given([](Player& p) {
        // The four lists start with the same tasks 1 and 2, so the rows can be compared across
        // message types.
        p.DaoXin.RongHeTasks = p.MingGe.ZhuZaoTasks = p.XianYuan.SweepTasks =
            p.DaoHang.WuDaoTasks = {{1, 10, 5}, {2, 20, 6}};
    });
    // The sign that ends a task differs by type. RongHeTianDao clears its list when Id is left
    // out, the other three when Id is 0, and SweepFudi fails without an Id. A single task is
    // removed by ValueInt32 0 or -1 in the first two types, by Count 0 for SweepFudi and by
    // ValueInt32 2 for DaoHang. Those rows carry no ValueInt64; with it, a zero may belong to a
    // running task, as in {3, 30, 0}. DaoHang takes the third field from Count, 9, and ending the
    // unheld task 3 merely raises the event.
    Check({
        {Answer(Type::RongHeTianDaoStatus), [](Player& p) { p.DaoXin.RongHeTasks.clear(); }, {"RONGHETIANDAO"}},
        {Answer(Type::RongHeTianDaoStatus, {.Id = 1, .ValueInt32 = 0}),
         [](Player& p) { p.DaoXin.RongHeTasks = {{2, 20, 6}}; },
         {"RONGHETIANDAO"}},
        {Answer(Type::RongHeTianDaoStatus, {.Id = 1, .ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) { p.DaoXin.RongHeTasks[0] = {1, 30, 4}; },
         {"RONGHETIANDAO"}},
        {Answer(Type::RongHeTianDaoStatus, {.Id = 3, .ValueInt32 = 0, .ValueInt64 = 30}),
         [](Player& p) { p.DaoXin.RongHeTasks.push_back({3, 30, 0}); },
         {"RONGHETIANDAO"}},
        {Answer(Type::ZhuZaoMingGeStatus, {.Id = 0}),
         [](Player& p) { p.MingGe.ZhuZaoTasks.clear(); },
         {"ZhuZaoMingGe"}},
        {Answer(Type::ZhuZaoMingGeStatus, {.Id = 2, .ValueInt32 = -1}),
         [](Player& p) { p.MingGe.ZhuZaoTasks.pop_back(); },
         {"ZhuZaoMingGe"}},

        {Answer(Type::SweepFudiStatus), Unchanged, {"failed"}},
        {Answer(Type::SweepFudiStatus, {.Id = 0}),
         [](Player& p) { p.XianYuan.SweepTasks.clear(); },
         {"SWEEPFUDISTATUS"}},
        {Answer(Type::SweepFudiStatus, {.Id = 2, .Count = 0}),
         [](Player& p) { p.XianYuan.SweepTasks.pop_back(); },
         {"SWEEPFUDISTATUS"}},
        {Answer(Type::SweepFudiStatus, {.Id = 2, .ValueInt32 = 0, .ValueInt64 = 30}),
         [](Player& p) { p.XianYuan.SweepTasks[1] = {2, 30, 0}; },
         {"SWEEPFUDISTATUS"}},
        {Answer(Type::SweepFudiStatus, {.Id = 3, .Count = 0, .ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) { p.XianYuan.SweepTasks.push_back({3, 30, 4}); },
         {"SWEEPFUDISTATUS"}},

        {Answer(Type::DaoHangStatus, {.Id = 0}),
         [](Player& p) { p.DaoHang.WuDaoTasks.clear(); },
         {"DAOHANGWUDAOSTATUS"}},
        {Answer(Type::DaoHangStatus, {.Id = 2, .ValueInt32 = 2}),
         [](Player& p) { p.DaoHang.WuDaoTasks.pop_back(); },
         {"DAOHANGWUDAOSTATUS"}},
        {Answer(Type::DaoHangStatus, {.Id = 3, .ValueInt32 = 2}), Unchanged, {"DAOHANGWUDAOSTATUS"}},
        {Answer(Type::DaoHangStatus, {.Id = 3, .Count = 9, .ValueInt32 = 1, .ValueInt64 = 30}),
         [](Player& p) { p.DaoHang.WuDaoTasks.push_back({3, 30, 9}); },
         {"DAOHANGWUDAOSTATUS"}},
    });
}

TEST_F(TaskHandlers, ASingleTaskIsReplacedOrEnded)
{
    Given([](Player& p) {
        p.DaoXin.LearnTask = p.DaoYin.WenDaoTask = p.GongFa.XunDaoTask = p.DaoYin.QianNengTask = p.JinDi.ShouHuTask =
            Data::VantrelTask{1, 10, 5};
        // Ending the XunDao task has to leave this count at 2.
        p.GongFa.XunDaoRequestedCount = 2;
        // The starting point of an addition: 1 held plus a Count of 2 gives the 3 expected below.
        p.XianYuan.Items[1]->QianNengTimes = 1;
    });
    // WuDao ends when Id is left out, the other slots ended here when it is 0. WenDao stores
    // ValueInt32 on ending alone: the 9 sent with task 2 is not kept, the 9 sent with Id 0 becomes
    // WenDaoRequestCount. QianNeng needs a known item once Count is sent: Id 7 starts a task
    // without a Count but fails with one, and the old task then stays.
    Check({
        {Answer(Type::WuDaoStatus, {.Id = 8, .ValueInt64 = 30}),
         [](Player& p) { p.DaoXin.LearnTask = {8, 30}; },
         {"DaoXin"}},
        {Answer(Type::WuDaoStatus), [](Player& p) { p.DaoXin.LearnTask.reset(); }, {"DaoXin"}},
        {Answer(Type::WenDaoStatus, {.Id = 2, .ValueInt32 = 9, .ValueInt64 = 30}),
         [](Player& p) { p.DaoYin.WenDaoTask = {2, 30}; },
         {"WenDaoStatus"}},
        {Answer(Type::WenDaoStatus, {.Id = 0, .ValueInt32 = 9}),
         [](Player& p) {
             p.DaoYin.WenDaoTask.reset();
             p.DaoYin.WenDaoRequestCount = 9;
         },
         {"WenDaoStatus"}},
        {Answer(Type::XunDaoStatus, {.Id = 0}), [](Player& p) { p.GongFa.XunDaoTask.reset(); }, {"XunDaoStatus"}},
        {Answer(Type::QianNengStatus, {.Id = 3, .Count = 2, .ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) {
             p.XianYuan.Items[1]->QianNengTimes = 3;
             p.DaoYin.QianNengTask = {3, 30, 4};
         },
         {"QianNengStatus"}},
        {Answer(Type::QianNengStatus, {.Id = 7, .ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) { p.DaoYin.QianNengTask = {7, 30, 4}; },
         {"QianNengStatus"}},
        {Answer(Type::QianNengStatus, {.Id = 7, .Count = 2, .ValueInt32 = 4, .ValueInt64 = 30}), Unchanged, {"failed"}},
        {Answer(Type::QianNengStatus, {.Id = 0}), [](Player& p) { p.DaoYin.QianNengTask.reset(); }, {"QianNengStatus"}},
        {Answer(Type::ShouHuJinDiStatus, {.Id = 2, .ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) { p.JinDi.ShouHuTask = {2, 30, 4}; },
         {"ShouHuJinDiStatusChanged"}},
        {Answer(Type::ShouHuJinDiStatus, {.Id = 0}),
         [](Player& p) { p.JinDi.ShouHuTask.reset(); },
         {"ShouHuJinDiStatusChanged"}},
        {Answer(Type::MiJingStatus, {.ValueInt32 = 4, .ValueInt64 = 30}),
         [](Player& p) {
             // The message has no Id, and the task is updated in place instead of being replaced.
             p.MiJingTask.StartTime = 30;
             p.MiJingTask.TotalTimes = 4;
         },
         {"MIJINGSTATUSCHANGED"}},
        {Answer(Type::AutoPractice, {.ValueInt64 = 30}),
         [](Player& p) { p.AutoUpgradeTimestamp = 30; },
         {"AutoPractice", "green: 成功开启秘修，正在秘修状态中"}},
        {Answer(Type::AutoRongHeStatus, {.Id = 1}),
         [](Player& p) { p.DaoXin.AutoRongHeStatus = true; },
         {"AutoRongHeStatus"}},
        {Answer(Type::AutoZhuZaoStatus, {.Id = 1}),
         [](Player& p) { p.MingGe.AutoZhuZaoStatus = true; },
         {"AutoZhuZaoStatus"}},
    });
}

}
