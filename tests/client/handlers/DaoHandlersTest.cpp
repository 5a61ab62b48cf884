/*
 * Checks how server answers about dao hearts, explorations, dao fruits and thoughts, and learned
 * techniques alter the player and what they announce. As Check starts from a fresh player for each
 * row, the numbers in a row follow from the small game's record and the current Given, not from
 * the rows above. Many rows come in groups that send one message type with different values,
 * because the handler picks the outcome by which fields are set or whether the Id is known.
 */
#include "tests/client/handlers/HandlerFixture.h"

namespace Vantrel::Client
{

using namespace Data;

using DaoXinHandlers = HandlerFixture;

TEST_F(DaoXinHandlers, AFullDaoHeartOpensItsDaoPath)
{
    // Only path 1 exists at first. The value 9 for dao heart 8 must therefore add a path, while
    // the same value for dao heart 1 must not add a second one.
    Given([](Player& p) { p.DaoHang.Items = {std::make_shared<DaoHangItem>(DaoHangItem{1})}; });
    // An unknown Id is treated differently by type. WuDaoUpdate creates dao heart 2, without a
    // path since it has just 1 item, but fails for 11. RongHeTianDaoUpdate creates nothing and
    // fails for 2. DaoHangItemStatus ignores 2 without even an event.
    Check({
        {Answer(Type::WuDaoUpdate, {.Id = 8, .ValueInt32 = 9}),
         [](Player& p) {
             p.DaoXin.DaoXinItems[1]->MadeItems = 9;
             p.DaoHang.Items.push_back(std::make_shared<DaoHangItem>(DaoHangItem{8}));
         },
         {"DaoXin"}},
        {Answer(Type::WuDaoUpdate, {.Id = 1, .ValueInt32 = 9}), Unchanged, {"DaoXin"}},
        {Answer(Type::WuDaoUpdate, {.Id = 2, .ValueInt32 = 1}),
         [](Player& p) { p.DaoXin.DaoXinItems.push_back(std::make_shared<DaoXinItem>(DaoXinItem{2, 1})); },
         {"DaoXin"}},
        {Answer(Type::WuDaoUpdate, {.Id = 11, .ValueInt32 = 1}), Unchanged, {"failed"}},
        {Answer(Type::RongHeTianDaoUpdate, {.Id = 8, .ValueInt32 = 3}),
         [](Player& p) { p.DaoXin.DaoXinItems[1]->RongHeTimes = 3; },
         {"RONGHETIANDAO"}},
        {Answer(Type::RongHeTianDaoUpdate, {.Id = 2, .ValueInt32 = 3}), Unchanged, {"failed"}},
        {Answer(Type::DaoHangItemStatus, {.Id = 1, .ValueInt32 = 3, .ValueInt64 = 4}),
         [](Player& p) { *p.DaoHang.Items[0] = {.Id = 1, .Count = 3, .Turns = 4}; },
         {"DAOHANGCHANGED(1)"}},
        {Answer(Type::DaoHangItemStatus, {.Id = 2, .ValueInt32 = 3, .ValueInt64 = 4}), Unchanged, {}},
    });
}

using XianYuanHandlers = HandlerFixture;

TEST_F(XianYuanHandlers, AnExplorationStartsFailsOrFinds)
{
    // The counters start at 2 so that the outcomes can be told apart: a failed exploration gives
    // 3, a find gives 0, and a sweep of 5 gives 2 + 5 = 7.
    Given([](Player& p) {
        p.XianYuan.ExploreTask = {3, 10};
        p.XianYuan.Items[1]->ExploredTimes = p.XianYuan.Items[1]->SweepedTimes = 2;
        p.TianDaoGifts = {std::make_shared<TianDaoGift>(TianDaoGift{.Ident = "old"})};
    });
    // ExploreFudi covers three outcomes. Without ValueInt32 an exploration starts and ValueInt64
    // is stored in its task; with ValueInt32 = 1 it ends, and ValueInt64 is 0 for a failure or, as
    // with 7, what was found.
    Check({
        {Answer(Type::ExploreFudi, {.Id = 4, .ValueInt64 = 30}),
         [](Player& p) {
             // Land 4 has no entry yet, so starting there adds one, and the new task takes the
             // place of the one at land 3.
             p.XianYuan.Items.push_back(std::make_shared<XianYuanItem>(XianYuanItem{4}));
             p.XianYuan.ExploreTask = {4, 30};
         },
         {"EXPLOREFUDI(4)"}},
        {Answer(Type::ExploreFudi, {.Id = 3, .ValueInt32 = 1, .ValueInt64 = 0}),
         [](Player& p) {
             p.XianYuan.ExploreTask.reset();
             p.XianYuan.Items[1]->ExploredTimes = 3;
         },
         {"EXPLOREFUDI(3)"}},
        {Answer(Type::ExploreFudi, {.Id = 3, .ValueInt32 = 1, .ValueInt64 = 7}),
         [](Player& p) {
             p.XianYuan.ExploreTask.reset();
             p.XianYuan.Items[1]->ExploredTimes = 0;
             p.XianYuan.Items[1]->MadeItems = 7;
         },
         {"EXPLOREFUDI(3)"}},
        {Answer(Type::ExploreFudi, {.Id = 11, .ValueInt64 = 30}), Unchanged, {"failed"}},
        {Answer(Type::SweepFudi, {.Id = 3, .ValueInt32 = 5}),
         [](Player& p) { p.XianYuan.Items[1]->SweepedTimes = 7; },
         {"SWEEPFUDI(3)"}},
        {Answer<TianDaoGiftsResponseModel>([](auto& m) { m.TianDaoGiftRecords = {{{.Ident = "new", .Count = 5}}}; }),
         [](Player& p) { *p.TianDaoGifts[0] = {.Ident = "new", .Count = 5}; },
         {"RETREIVEGIFT"}},
    });
}

using DaoGuoHandlers = HandlerFixture;

TEST_F(DaoGuoHandlers, AFusionListsItsFruitsAndThoughts)
{
    // Fruits are JSON texts and thoughts are "dao heart:quality:amount", so "5:1:2" means two
    // thoughts of quality 1 from dao heart 5.
    const auto fusion = [](std::vector<std::string> fruits, std::vector<std::string> thoughts) {
        return Answer<DaoGuoResponseModel>([&](auto& m) {
            m.DaoGuos = fruits;
            m.DaoNians = thoughts;
        });
    };
    // A fusion may be empty and still succeed. A thought with a part missing, an amount that is no
    // number or an unknown dao heart is rejected, and so is a fruit of type 0.
    Check({
        {fusion({R"({"Id": 6, "Quality": 4, "Type": 11})"}, {"7:2:03", "5:1:2"}),
         [](Player& p) {
             const DaoGuoItem fruit{.Id = 6, .Quality = 4, .Type = 11};
             p.DaoGuo.Items.insert(p.DaoGuo.Items.begin(), std::make_shared<DaoGuoItem>(fruit));
             // The player holds 4 of these, and the amount "03" is read as a number for the sum, 4
             // + 3 = 7, although the reward text shows it as it was sent.
             p.DaoGuo.DaoNianItems[2]->Count = 7;
             p.DaoGuo.AddDaoNian(5, 1, 2);
         },
         {"获得奖励: <2>界2</>·<4>木之道果·四阶</>\r\n<7>界7</>·<3>道心7</>·<2>【二阶道念】</>·03\r\n"
          "<5>界5</>·<3>道心5</>·<1>【一阶道念】</>·2\r\n",
          "DaoGuoStatus"}},
        {fusion({}, {}), Unchanged, {"获得奖励: ", "DaoGuoStatus"}},
        {fusion({}, {"7:2"}), Unchanged, {"failed"}},
        {fusion({}, {"7:2:x"}), Unchanged, {"failed"}},
        {fusion({}, {"11:2:1"}), Unchanged, {"failed"}},
        {fusion({R"({"Id": 6, "Quality": 4, "Type": 0})"}, {}), Unchanged, {"failed"}},
    });
}

TEST_F(DaoGuoHandlers, AFruitIsActivatedRaisedShapedOrGivenUp)
{
    // ValueInt32 switches a fruit on with 1 and off with 2. DaoGuoChanged sets just the type when
    // ValueInt32 is given, but replaces the whole fruit when Message holds JSON; the text names
    // the fruit as it was before, which is why it still says 二阶 after the quality became 3. For
    // the unknown fruit 9, an upgrade fails, whereas TunShiDaoGuo and DaoGuoChanged still raise
    // their event.
    Check({
        {Answer(Type::JiHuoDaoGuoStatus, {.Id = 3, .ValueInt32 = 1}),
         [](Player& p) { p.DaoGuo.Items[2]->IsActive = true; },
         {"DaoGuoStatus"}},
        {Answer(Type::JiHuoDaoGuoStatus, {.Id = 1, .ValueInt32 = 2}),
         [](Player& p) { p.DaoGuo.Items[0]->IsActive = false; },
         {"DaoGuoStatus"}},
        {Answer(Type::UpgradeDaoGuo, {.Id = 1, .ValueInt32 = 5}),
         [](Player& p) { p.DaoGuo.Items[0]->Level = 5; },
         {"UpgradeDaoGuo"}},
        {Answer(Type::UpgradeDaoGuo, {.Id = 1}), Unchanged, {}},
        {Answer(Type::UpgradeDaoGuo, {.Id = 9, .ValueInt32 = 5}), Unchanged, {"failed"}},
        {Answer(Type::TunShiDaoGuo, {.ValueInt32 = 5}), [](Player& p) { p.DaoGuo.Items.pop_back(); }, {"DaoGuoStatus"}},
        {Answer(Type::TunShiDaoGuo, {.ValueInt32 = 9}), Unchanged, {"DaoGuoStatus"}},
        {Answer(Type::DaoGuoChanged, {.Id = 2, .ValueInt32 = 4}),
         [](Player& p) { p.DaoGuo.Items[1]->Type = 4; },
         {"DaoGuoStatus", "green: 【<2>水之道果·二阶</>】塑道成功"}},
        {Answer(Type::DaoGuoChanged, {.Id = 2, .Message = R"({"Id": 2, "Quality": 3, "Type": 3})"}),
         [](Player& p) { *p.DaoGuo.Items[1] = {.Id = 2, .Quality = 3, .Type = 3}; },
         {"DaoGuoStatus", "green: 【<2>水之道果·二阶</>】育道成功"}},
        {Answer(Type::DaoGuoChanged, {.Id = 9}), Unchanged, {"DaoGuoStatus"}},
        {Answer(Type::DaoGuoChanged, {.Id = 2, .ValueInt32 = 999}), Unchanged, {"failed"}},
        {Answer(Type::HuaDao, {.Id = 5, .ValueInt32 = 7, .ValueInt64 = 2}),
         [](Player& p) {
             p.DaoGuo.Items.pop_back();
             // One thought is gained for the fruit, 4 + 1 = 5. The next row names a fruit that the
             // player lacks: nothing is removed, yet the thought is still added.
             p.DaoGuo.DaoNianItems[2]->Count = 5;
         },
         {"DaoNianChanged", "DaoGuoStatus", "popup: <2>恭喜获得</><3>道心7</><2>【二阶道念】</>"}},
        {Answer(Type::HuaDao, {.Id = 9, .ValueInt32 = 1, .ValueInt64 = 4}),
         [](Player& p) { p.DaoGuo.AddDaoNian(1, 4, 1); },
         {"DaoNianChanged", "DaoGuoStatus", "popup: <2>恭喜获得</><3>道心1</><4>【四阶道念】</>"}},
    });
}

TEST_F(DaoGuoHandlers, ThoughtsAreMergedCondensedOrTurnedIntoSpirits)
{
    // These two stacks land behind the three of the record, so the 30 are at index 3 and the 3 at
    // the end.
    Given([](Player& p) {
        p.DaoGuo.AddDaoNian(1, 9, 30);
        p.DaoGuo.AddDaoNian(1, 4, 3);
    });
    Check({
        {Answer(Type::HeDao, {.Id = 7, .ValueInt32 = 1, .ValueInt64 = 1}),
         [](Player& p) {
             // The count is set before the erase, which would move this entry to index 1. The
             // merged stack is used up, and it has to disappear instead of staying with a count of
             // 0.
             p.DaoGuo.DaoNianItems[2]->Count = 5;
             p.DaoGuo.DaoNianItems.erase(p.DaoGuo.DaoNianItems.begin());
         },
         {"DaoNianChanged", "popup: <2>恭喜1个</><3>道心7</><2>【二阶道念】</>"}},
        {Answer(Type::HeDao, {.Id = 1, .ValueInt32 = 2, .ValueInt64 = 9}),
         [](Player& p) {
             // Merging quality 9 costs 13 thoughts for each result, so two results leave 30 - 26 =
             // 4.
             p.DaoGuo.DaoNianItems[3]->Count = 30 - 2 * 13;
             p.DaoGuo.AddDaoNian(1, 10, 2);
         },
         {"DaoNianChanged", "popup: <2>恭喜2个</><3>道心1</><7>【十阶道念】</>"}},
        {Answer(Type::HeDao, {.Id = 7, .ValueInt32 = 1, .ValueInt64 = 3}), Unchanged, {"failed"}},
        {Answer(Type::NingDao, {.Id = 7, .ValueInt32 = 3, .ValueInt64 = 2}),
         [](Player& p) { p.DaoGuo.DaoNianItems[2]->Count = 1; },
         {"DaoNianChanged", "popup: 消耗3个<3>道心7</>·<2>【二阶道念】</>，凝道成功"}},
        {Answer(Type::AutoRongHeTianDao, {.Id = 7, .ValueInt32 = 3, .ValueInt64 = 2}),
         [](Player& p) { p.DaoGuo.DaoNianItems[2]->Count = 1; },
         {"DaoNianChanged", "popup: 消耗3个<3>道心7</>·<3>【三阶道念】</>，凝道成功"}},
        {Answer(Type::DaoLing, {.Id = 7, .Count = 2, .ValueInt32 = 2}),
         [](Player& p) { p.DaoGuo.DaoNianItems[2]->Count = 2; },
         {"DaoNianChanged", "popup: 消耗<2>【二阶道念】</>并不获得道灵"}},
        {Answer(Type::DaoLing, {.Id = 1, .Count = 3, .ValueInt32 = 4}),
         [](Player& p) {
             p.DaoGuo.DaoNianItems.pop_back();
             // 10 is the stock after the 3 new spirits were added. A negative Count spends spirits
             // instead, and a kind that runs out keeps its key with 0, unlike a stack of thoughts.
             p.DaoGuo.DaoLingItems["4"] = 10;
         },
         {"DaoNianChanged", "green: 恭喜获得 3【<4>四阶道灵</>】"}},
        {Answer(Type::DaoLing, {.Id = 1, .Count = -2, .ValueInt32 = 6}),
         [](Player& p) { p.DaoGuo.DaoLingItems["6"] = 0; },
         {"DaoNianChanged", "red: 消耗2【<6>六阶道灵</>】"}},
    });

    // Merging leads beyond the last quality that has a colour: the popup fails, but the exchange is whole.
    Given([](Player& p) { p.DaoGuo.AddDaoNian(1, 10, 2); });
    // The second preparation replaces the first, so this player has the 2 thoughts of quality 10
    // but not the 30 and the 3 from above.
    Check({
        {Answer(Type::DaoLing, {.Id = 1, .Count = 2, .ValueInt32 = 10}),
         [](Player& p) {
             p.DaoGuo.DaoNianItems.pop_back();
             p.DaoGuo.DaoLingItems["10"] = 2;
         },
         {"failed"}},
    });
}

using GongFaHandlers = HandlerFixture;

TEST_F(GongFaHandlers, ArtsAndTechniquesAreLearnedRaisedAndOrdered)
{
    // DaoFa has three outcomes: no Id means points, here 15 more for a total of 135; an Id without
    // ValueInt32 means that nothing was learned; an Id with ValueInt32 means a new technique with
    // that OrderId, which uses up the points. MoveDaoFa exchanges OrderId values and leaves the
    // list itself in place, and its event comes even when nothing moves.
    Check({
        {Answer(Type::UpgradeDaoShu, {.Id = 5, .ValueInt32 = 30}),
         [](Player& p) { p.GongFa.DaoShuItems[3].Value = 30; },
         {"UpgradeDaoShu", "green: 道术5升级成功"}},
        {Answer(Type::DaoFa, {.Count = 15}),
         [](Player& p) { p.GongFa.XunDaoPoints = 135; },
         {"DaoFaChanged", "green: 寻道成功，获得15点道法值"}},
        {Answer(Type::DaoFa, {.Id = 7}), Unchanged, {"DaoFaChanged(7)", "red: 寻道失败，没有获得任何道法"}},
        {Answer(Type::DaoFa, {.Id = 2, .ValueInt32 = 3}),
         [](Player& p) {
             auto& items = p.GongFa.DaoFaItems;
             items.insert(items.begin(), std::make_shared<DaoFaItem>(DaoFaItem{.Id = 2, .OrderId = 3}));
             p.GongFa.XunDaoPoints = 0;
         },
         {"DaoFaChanged(2)", "popup: 恭喜成功领悟道法<2>【道法2】</>"}},
        {Answer(Type::DaoFa, {.Id = 21, .ValueInt32 = 3}), Unchanged, {"failed"}},
        {Answer(Type::UpgradeDaoFa, {.Id = 14, .ValueInt32 = 0, .ValueInt64 = 4}),
         [](Player& p) {
             // A level of 0 is a real value here and must be stored, together with the BigLevel
             // from ValueInt64.
             p.GongFa.DaoFaItems[0]->Level = 0;
             p.GongFa.DaoFaItems[0]->BigLevel = 4;
         },
         {"UpgradeDaoFa", "green: 恭喜升级道法<4>【道法14】</>成功"}},
        {Answer(Type::JiHuoDaoFa, {.Id = 14, .Count = 1, .ValueInt32 = 4}),
         [](Player& p) { p.GongFa.DaoFaItems[0]->ShengYanCount = 4; },
         {"ShengYanChanged", "popup: 消耗【12】圣言，激活道法<3>【道法14】</>成功"}},
        {Answer(Type::JiHuoDaoFa, {.Id = 1, .Count = 0, .ValueInt32 = 0}),
         [](Player& p) {
             p.GongFa.DaoFaItems[1]->IsActive = false;
             p.GongFa.DaoFaItems[1]->ShengYanCount = 0;
         },
         {"ShengYanChanged"}},
        {Answer(Type::MoveDaoFa, {.Id = 14, .ValueInt32 = 1}),
         [](Player& p) { std::swap(p.GongFa.DaoFaItems[0]->OrderId, p.GongFa.DaoFaItems[1]->OrderId); },
         {"MoveDaoFa"}},
        {Answer(Type::MoveDaoFa, {.Id = 14, .ValueInt32 = -1}), Unchanged, {"MoveDaoFa"}},
    });
}

}
