/*
 * Feeds server answers about talents, affinities, crafting, equipment and MingGe items to a
 * signed-in player and compares what becomes of the record. A row for Check pairs a message with a
 * function that edits the expected player's stored fields and with the lines that must be made
 * known, in order. Rows don't build on one another, since Check signs in anew for each of them,
 * whereas a preparation passed to Given holds for the rows that follow it. Unchanged together with
 * "failed" states that a rejected message leaves no partial change behind.
 */
#include "tests/client/handlers/HandlerFixture.h"

namespace Vantrel::Client
{

using namespace Data;

using TianFuHandlers = HandlerFixture;

TEST_F(TianFuHandlers, TalentsAndAffinitiesAreRaisedOrReset)
{
    // Both flags start as true so that a reset which left them standing would show up against the
    // expected player.
    Given([](Player& p) {
        p.TianFu.CanReset = p.XiangXing.CanReset = true;
        p.XiangXing.UsedXiangXingDian = 21;
    });
    Check({
        {Answer(Type::ActiveTianFu, {.Id = 1}),
         [](Player& p) { p.TianFu.ActiveId = 1; },
         {"ActiveTianFuStatusChanged", "green: 恭喜道友成功激活【天赋1】天赋"}},
        {Answer(Type::UpgradeTianFu, {.Id = 1, .ValueInt32 = 3}),
         [](Player& p) { p.TianFu.Items[0]->Level = 3; },
         {"UpgradeTianFu", "green: 【天赋1】天赋成功升级"}},
        {Answer(Type::UpgradeTianFu, {.Id = 1, .ValueInt32 = 2}), Unchanged, {"UpgradeTianFu"}},
        {Answer(Type::ResetTianFu, {.ValueInt32 = 12, .ValueInt64 = 70}),
         [](Player& p) {
             p.TianFu.CanReset = false;
             p.TianFu.ActiveId = p.TianFu.UsedTianFuDian = 0;
             p.TianFu.Items[0]->Level = p.TianFu.Items[1]->Level = 0;
             // The 70 from ValueInt64 is added to the total instead of taking its place, hence
             // 1070 and not 70.
             p.DaoXin.TotalRequestedCount = 1070;
         },
         {"ResetTianFu(record)", "洗髓成功: <2>洗髓返回\r\n天赋点12\r\n道心70</>"}},
        {Answer(Type::ResetTianFu, {.ValueInt32 = 12}), Unchanged, {"failed"}},
        {Answer(Type::UpgradeXiangXing, {.Id = 1, .ValueInt32 = 4}),
         [](Player& p) { p.XiangXing.Items[0]->Level = 4; },
         {"UpgradeXiangXing", "popup: <color=#F6C30D>相性1</><2>，成功升级</>", "red: 消耗3相性点"}},
        {Answer(Type::UpgradeXiangXing, {.Id = 1, .ValueInt32 = 1}), Unchanged, {"UpgradeXiangXing"}},
        {Answer(Type::ResetXiangXing, {.ValueInt32 = 21, .ValueInt64 = 40}),
         [](Player& p) {
             // Talents keep their items and lose only the levels, but the affinities go back to a
             // default-constructed part, which Check then restores before it compares.
             p.XiangXing = {};
             p.XianYuan.TotalCount = 2040;
         },
         {"ResetXiangXing(record)", "重塑成功: <2>重塑肉体返回\r\n相性点21\r\n仙缘40</>"}},
    });
}

using QiDaoHandlers = HandlerFixture;

TEST_F(QiDaoHandlers, TheCraftingWayAndTheEquipmentAreRaised)
{
    // A sweep must already be running for its end to be tested: the message that ends it carries
    // Id 0, so the event and the text can take the 4 only from the stored SaoDangId.
    Given([](Player& p) { p.Equipment.SaoDangId = 4; });
    Check({
        {Answer(Type::UpgradeQiDao, {.ValueInt32 = 62}),
         [](Player& p) { p.Equipment.Level = 62; },
         {"QiDaoUpgrade", "green: 恭喜修炼器道成功"}},
        {Answer(Type::UpgradeLuDing, {.ValueInt32 = 4}),
         [](Player& p) { p.Equipment.LuDingLevel = 4; },
         {"LuDingUpgrade", "green: 恭喜升级炼器炉成功"}},
        {Answer(Type::TiaoZhanQiLing, {.Id = 5, .ValueInt32 = 2}),
         [](Player& p) {
             p.Equipment.QiDaoItems.push_back({5, 2});
             // The message holds just 5 and 2, so the handler has to count the challenge itself.
             p.Equipment.TiaoZhanCount = 1;
         },
         {"TiaoZhanQiLing(5)"}},
        {Answer(Type::SaoDangQiLing, {.Id = 5, .ValueInt64 = 30}),
         [](Player& p) {
             p.Equipment.SaoDangId = 5;
             p.Equipment.SaoDangTimestamp = 30;
         },
         {"SaoDangQiLing(5)", "green: 开启扫荡<5>界5</>器灵"}},
        {Answer(Type::SaoDangQiLing, {.Id = 0, .ValueInt64 = 0}),
         [](Player& p) { p.Equipment.SaoDangId = 0; },
         {"SaoDangQiLing(4)", "green: 结束扫荡<4>界4</>器灵"}},
        {Answer(Type::UpgradeZhuangBei, {.Id = 8, .ValueInt32 = 34}),
         [](Player& p) { p.ZhuangBei.Items[1]->Level = 34; },
         {"ZhuangBeiChaned(8)", "green: 升级装备成功"}},
        {Answer(Type::EnhanceZhuangBei, {.Id = 8, .ValueInt32 = 3}),
         [](Player& p) { p.ZhuangBei.Items[1]->QiangHuaLevel = 3; },
         {"ZhuangBeiChaned(8)", "green: 装备强化成功，装备+3"}},
        {Answer(Type::EnhanceZhuangBei, {.Id = 0}), Unchanged, {"red: 装备强化失败，等级不变"}},
    });
}

using MingGeHandlers = HandlerFixture;

TEST_F(MingGeHandlers, ACastingListsItsItemAndSouls)
{
    // The reward text takes its location from LocationId, 7. In a soul string such as "8:1:2" the
    // last two numbers are the quality, shown as 一阶, and the amount, shown as 2.
    const auto casting = [](std::string item, std::vector<std::string> souls) {
        return Answer<MingGeItemResponseModel>([&](auto& m) {
            m.LocationId = 7;
            m.MingGeItemJson = item;
            m.MingHuns = souls;
        });
    };
    // An empty item text with no souls is a valid casting without rewards, while a soul string of
    // two parts or broken JSON is rejected.
    Check({
        {casting(R"({"Id": 4, "LocationId": 7, "Quality": 5, "Type": 2})", {"8:1:2"}),
         [](Player& p) {
             auto& items = p.MingGe.Items[0]->Items;
             const MingGeItem item{.Id = 4, .LocationId = 7, .Quality = 5, .Type = 2};
             // New items go to the front, and the place matters because the stored lists are
             // compared as JSON text.
             items.insert(items.begin(), std::make_shared<MingGeItem>(item));
             p.MingGe.MingHunItems[0]->Count = 8;
         },
         {"获得奖励: <7>界7</>·<5>木之命格·五阶</>\r\n<7>界7</>·<1>【一阶命魂】</>·2\r\n", "MingGeStatus"}},
        {casting("", {}), Unchanged, {"获得奖励: ", "MingGeStatus"}},
        {casting("", {"8:1"}), Unchanged, {"failed"}},
        {casting("{", {}), Unchanged, {"failed"}},
        {Answer(Type::ZhuZaoMingGeUpdate, {.Id = 8, .ValueInt32 = 3}),
         [](Player& p) { p.MingGe.Items[1]->ZhuZaoTimes = 3; },
         {"ZhuZaoMingGe"}},
        {Answer(Type::RongLianMingHun, {.Id = 8, .ValueInt32 = 2, .ValueInt64 = 1}),
         [](Player& p) {
             p.MingGe.MingHunItems[0]->Count = 2;
             p.MingGe.AddMingHun(8, 2, 2);
         },
         {"MingHunChanged", "popup: <2>恭喜2个</><7>界8</><2>【二阶命魂】</>"}},
        {Answer(Type::MingHunChange, {.Id = 7, .ValueInt32 = 3, .ValueInt64 = 2}),
         [](Player& p) { p.MingGe.MingHunItems.pop_back(); },
         {"MingHunChanged"}},
    });
}

TEST_F(MingGeHandlers, AChangedItemReachesTheBuffs)
{
    MingGeItemChongZhuResponse recast;
    recast.MingGeItemJson = R"({"Id": 3, "LocationId": 8, "Quality": 4, "Type": 5, "ChongZhuTimes": 3,
        "ChongZhuTimestamp": 30, "BuffItems": [{"Id": 1, "BuffType": 1}]})";
    // Two rows share this change and differ only in Message: "3" adds the text about a critical
    // hit, "1" does not.
    const auto refined = [](Player& p) { p.MingGe.Items[0]->Items[1]->BuffItems[0]->Progress = 130; };
    // Id and Count trade places between these messages. Activating and melting down carry the item
    // in Id and the location in Count, as in 1 and 7, while refining carries the location in Id
    // and the item in Count, as in 7 and 2.
    Check({
        {Answer(Type::ActiveMingGe, {.Id = 1, .Count = 7}),
         [](Player& p) {
             p.MingGe.Items[0]->Items[0]->IsActive = true;
             // Activating item 1 has to switch off item 2 of the same location.
             p.MingGe.Items[0]->Items[1]->IsActive = false;
         },
         {"MingGeActive"}},
        {Answer(Type::ActiveMingGe, {.Id = 1, .Count = 6}), Unchanged, {"failed"}},
        {Answer(Type::RongLianMingGe, {.Id = 2, .Count = 7}),
         [](Player& p) { p.MingGe.Items[0]->Items.pop_back(); },
         {"MingGeRongLian"}},
        {recast,
         [](Player& p) {
             auto& item = *p.MingGe.Items[1]->Items[0];
             item.Quality = 4;
             item.ChongZhuTimes = 3;
             item.ChongZhuTimestamp = 30;
             item.BuffItems = {std::make_shared<MingGeBuffItem>(MingGeBuffItem{1, BuffType::Exp})};
         },
         {"MingGeChongZhu"}},
        {Answer(Type::CuiLianMingGeBuffItem, {.Id = 7, .Count = 2, .ValueInt32 = 1, .ValueInt64 = 130, .Message = "3"}),
         refined,
         {"MingGeBuffItemCuiLian", "green: 淬炼3倍暴击！"}},
        {Answer(Type::CuiLianMingGeBuffItem, {.Id = 7, .Count = 2, .ValueInt32 = 1, .ValueInt64 = 130, .Message = "1"}),
         refined,
         {"MingGeBuffItemCuiLian"}},
        {Answer(Type::CuiLianMingGeBuffItem, {.Id = 7, .Count = 2, .ValueInt32 = 6, .ValueInt64 = 130, .Message = "1"}),
         Unchanged,
         {"failed"}},
    });
}

}
