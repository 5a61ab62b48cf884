/*
 * Builds one fixed, far advanced character by writing its fields directly instead of playing
 * through the rules. The basic values come first, then a `Restore` that lays out lists which later
 * steps fill by position, then one helper for each area of the game, and a final `Restore` over
 * the finished whole. Fruits and grids are rolled, but from dice with a fixed seed, so they come
 * out the same each time.
 */
#include "tools/devserver/game/LateGame.h"

#include "tools/devserver/game/rules/Loot.h"

namespace Vantrel::DevServer
{

namespace
{

constexpr int Level = 900;
constexpr int Location = 9;
// 61 days in milliseconds, 5'270'400'000. That exceeds 32 bits, so the first factor is widened
// before the multiplication.
constexpr std::int64_t Age = std::int64_t{61} * 86'400'000;

// Gives each item a shared object of its own. The elements of an initializer list are constant, so
// they are copied and not moved.
template <typename Item>
void Append(std::vector<std::shared_ptr<Item>>& items, std::initializer_list<Item> more)
{
    for (const Item& item : more)
        items.push_back(std::make_shared<Item>(item));
}

// Assigns by position, so the list must already hold at least as many items as there are levels.
// Items beyond them keep their level.
void SetLevels(auto& items, std::initializer_list<int> levels)
{
    int index = 0;
    for (const int level : levels)
        GetAt(items, index++)->Level = level;
}

void AddHistory(Player& player)
{
    constexpr int Tiers = Level / 10;
    for (int tier = 0; tier < Tiers; ++tier)
    {
        // Spreads 90 tiers over the character's age with growing gaps, since the time rises with
        // the square of the tier. One unit is 5'270'400'000 / 90 / 90 = 650'666 ms, so tier 10
        // falls at 65'066'600 ms, about 18 hours, and tier 89 shortly before day 60.
        const std::int64_t age = Age / Tiers / Tiers * tier * tier;
        player.LogEvents.push_back({static_cast<double>(age), static_cast<double>(tier)});
    }
    player.LunHui.LunHuis = {1, 2, 3, 4};
    player.LunHui.UsedLunHuiCount = 2;
    player.PoJie = Location - 1;
    player.DaoZhong = {.Id = Location, .Count = 64};
    player.ChengHao = {
        .ActiveId = 9, .ActiveLocation = 3, .ChengHaos = {{0, 6}, {0, 7}, {4, 4}, {6, 3}, {12, 8}, {8, 2}, {3, 9}}};
    player.YuanLi = {.Total = 320, .Current = 150};
    player.DingZhiChengHao = {.ChengHao = "逍遥游", .UsedCount = 1};
    Append(player.TianDaoGifts,
           {
               {"dawn", "紫气东来", ResourceType::Exp, 30, "朝阳初升，一缕紫气没入眉心。"},
               {"elder", "前辈遗泽", ResourceType::DaoHang, 120, "洞府深处，一位前辈留下了毕生感悟。"},
               {"rain", "天降甘霖", ResourceType::DunWuDian, 200, "天道酬勤，降下甘霖一场。"},
           });
}

void AddPractice(Player& player)
{
    for (BaseFeature* feature : player.GetFeatures())
        for (const BuffFeatureData& step : Helper::GetBuffFeatures(feature->FeatureType))
        {
            // Steps required up to level 850 are complete, those from 851 to 875 are three fifths
            // done, and later ones are left out. The division rounds down: a `MaxCount` of 10
            // gives 6, one of 4 gives 2.
            if (step.RequiredLevel <= Level - 50)
                feature->MadeItems.push_back({step.Id, step.MaxCount});
            else if (step.RequiredLevel <= Level - 25)
                feature->MadeItems.push_back({step.Id, step.MaxCount * 3 / 5});
        }

    player.GongFa.DaoShuItems = {{GongFa::KongJian, 4},
                                 {GongFa::RongTian, 2},
                                 {GongFa::ShengYan, 9},
                                 {GongFa::ShiJian, 6},
                                 {GongFa::ShenHun, 10}};
    player.GongFa.XunDaoPoints = 12'675;
    // The `OrderId` values 1 to 10 occur once each, and the two remaining entries have -1. Fields
    // left out take their defaults.
    Append(player.GongFa.DaoFaItems,
           {
               {.Id = 19, .Level = 4, .OrderId = 9},
               {.Id = 3, .OrderId = 10},
               {.Id = 14, .Level = 10, .OrderId = 8},
               {.Id = 8, .Level = 7, .BigLevel = 2, .OrderId = -1},
               {.Id = 16, .Level = 12, .BigLevel = 2, .OrderId = 7},
               {.Id = 11, .Level = 18, .BigLevel = 2, .OrderId = 6},
               {.Id = 2, .Level = 9, .BigLevel = 3, .OrderId = 5},
               {.Id = 18, .Level = 21, .BigLevel = 3, .OrderId = 4},
               {.Id = 6, .Level = 26, .BigLevel = 3, .OrderId = -1},
               {.Id = 4, .Level = 15, .BigLevel = 4, .OrderId = 3},
               {.Id = 13, .Level = 8, .BigLevel = 4, .IsActive = true, .OrderId = 2, .ShengYanCount = 2},
               {.Id = 1, .Level = 33, .BigLevel = 5, .IsActive = true, .OrderId = 1, .ShengYanCount = 5},
           });
}

void AddDao(Player& player)
{
    for (int id = 1; id <= Location; ++id)
    {
        // The counts come from the tables, so they follow the game data. Item 6 stops two short of
        // its full number and the last location four short, which leaves something to do there.
        const int ways = Saturate<int>(GetById(Tables.DaoXins, id).SubItems.size());
        const int places = Saturate<int>(GetById(Tables.XianYuans, id).SubItems.size());
        FindOrAppend(player.DaoXin.DaoXinItems, id)->MadeItems = id == 6 ? ways - 2 : ways;
        FindOrAppend(player.XianYuan.Items, id)->MadeItems = id == Location ? places - 4 : places;
    }
    player.PresetProperties();
    *GetById(player.DaoHang.Items, 2) = {.Id = 2, .Count = 1280, .Turns = 2};
    // 105% of the base value: 1000 would give 1050.
    player.DaoHang.Count = Helper::GetBaseDaoHang(Level, false) / 20 * 21;
    player.DaoXin.TotalRequestedCount = 6420;
    player.XianYuan.TotalCount = 5180;
    player.DaoYin.TotalDaoYin = 12'860;
    player.DaoYin.TotalQianNeng = 24'681'300;
}

void AddFruitsAndGrids(Player& player)
{
    struct Piece
    {
        int LocationId;
        int Quality;
        /// A fruit's level, or the progress of a grid's first ability.
        int Level;
        bool IsActive;
    };
    constexpr Piece Fruits[] = {{9, 8, 46, true}, {9, 6, 12, false}, {8, 7, 70, true}, {8, 5, 0, false},
                                {7, 6, 38, true}, {5, 5, 25, true},  {5, 5, 8, false}, {4, 4, 31, true},
                                {3, 2, 6, false}, {2, 1, 0, false}};
    constexpr Piece Grids[] = {{7, 5, 100, true}, {8, 6, 65, true}, {8, 4, 20, false}};

    // Fruits and grids draw from the same sequence, fruits first. Adding, removing or moving a row
    // therefore changes what the rows after it roll.
    Random random(1);
    for (const auto& [location, quality, level, isActive] : Fruits)
    {
        // The roll settles what the table leaves open, then level and activity are overwritten.
        // `Append` copies the fruit, so it must be finished by then.
        DaoGuoItem fruit = RollDaoGuo(random, player, location, quality);
        fruit.Level = level;
        fruit.IsActive = isActive;
        Append(player.DaoGuo.Items, {fruit});
    }
    for (const auto& [location, quality, progress, isActive] : Grids)
    {
        MingGeItem grid = RollMingGe(random, player, location, quality);
        grid.BuffItems.front()->Progress = progress;
        grid.IsActive = isActive;
        // Unlike the fruits, which share one list, grids are filed under their location, whose
        // entry must exist by now.
        Append(GetById(player.MingGe.Items, location)->Items, {grid});
    }

    for (const auto& [location, quality, count] :
         {StackOrder{3, 1, 26}, {3, 4, 9}, {7, 2, 31}, {7, 3, 14}, {7, 5, 11}, {9, 4, 17}, {9, 6, 3}})
        player.DaoGuo.AddDaoNian(location, quality, count);
    for (const auto& [location, quality, count] :
         {StackOrder{7, 1, 24}, {7, 2, 9}, {7, 5, 12}, {8, 3, 16}, {8, 4, 10}, {8, 6, 7}})
        player.MingGe.AddMingHun(location, quality, count);
    // The keys are qualities written as text, the form in which `ChangeSpirits` looks them up: 38
    // spirits of quality 4, and so on.
    player.DaoGuo.DaoLingItems = {{"4", 38}, {"5", 27}, {"6", 15}, {"7", 9}};
}

/// The talents, affinities and equipment that `Restore` has laid out.
void AddCombat(Player& player)
{
    SetLevels(player.TianFu.Items, {21, 12, 8});
    player.TianFu.ActiveId = player.TianFu.Items.front()->Id;
    // The sum of the three levels set above, 41. Change both together.
    player.TianFu.UsedTianFuDian = 21 + 12 + 8;
    SetLevels(player.XiangXing.Items, {62, 35, 21, 12, 0});
    player.TianFu.CanReset = player.XiangXing.CanReset = true;

    SetLevels(player.ZhuangBei.Items, {61, 60, 57, 58, 52, 55, 48, 60, 54, 43});
    // Rounds down, so a piece at level 61 gets 10, one at 57 gets 9 and the one at 43 gets 7.
    for (const auto& piece : player.ZhuangBei.Items)
        piece->QiangHuaLevel = piece->Level / 6;
    player.Equipment.Level = player.Equipment.LuDingLevel = 62;
    player.Equipment.QiDaoItems = {{2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 6}, {9, 2}};
    player.Materials = {.QiangHuaShi = 912'408'600, .QiLing = 186'530'200};
}

void AddWorld(Player& player)
{
    GetAt(player.ShengWang.Items, 0)->ShengWang = 6000;
    GetAt(player.ShengWang.Items, 2)->ShengWang = 1200;
    // Looks up the first land whose `ZhongZu` is 3, while the character's own is 1, so that no row
    // id is fixed here.
    const int otherLand = GetIf(Tables.JinDis, [](const JinDiData& row) { return row.ZhongZu == 3; }, "land").Id;
    Append(player.JinDi.Items, {{1, 1, 100}, {2, 1, 100}, {3, 1, 64}, {otherLand, 3, 35}});
    player.JinDi.ShouHuTimes = 3;
    player.MiJingTask.TotalTimes = 9'300'000;

    ShiDao& trials = player.ShiDao;
    // The totals fit the log below: 412 wins and 137 defeats make 549, the number of its last
    // entry. `JiFen` equals 3 * 412 + 137 = 1373.
    trials = {.ShiDaoCount = 3, .TotalShiDaoWinCount = 412, .TotalShiDaoDefeatCount = 137, .JiFen = 1373};
    // Times count from the character's creation, like `Age`, and run from oldest to newest. The
    // first fight lies 25 hours before the present, the last about 17 minutes.
    trials.BattleLog = {
        {Age - 90'000'000, 544, 896, 900, "太虚真人", 2, ResourceType::DunWuDian, false},
        {Age - 88'000'000, 545, 897, 897, "青崖客", 2, ResourceType::DunWuDian, false},
        {Age - 86'000'000, 546, 898, 891, "一叶孤舟", 2, ResourceType::DunWuDian, false},
        {Age - 9'000'000, 547, 899, 900, "月照寒江", 10, ResourceType::DunWuDian, true},
        {Age - 5'000'000, 548, 900, 900, "白鹿书生", 10, ResourceType::DunWuDian, true},
        {Age - 1'000'000, 549, 900, 878, "小石头", 10, ResourceType::DunWuDian, true},
    };

    player.WorldBoss = {.AttackCount = 1, .TotalWinCount = 23, .TotalDefeatCount = 96, .ChuDao = 584, .JieYuan = 1127};
    Append(player.WorldBoss.JiYuan, {{9, 2, 3}, {9, 1, 1}, {8, 9, 2}, {8, 5, 1}, {7, 7, 4}});
}

}

std::shared_ptr<Player> MakeLateGamePlayer(std::int64_t now)
{
    auto made = std::make_shared<Player>("云游子", 1);
    Player& player = *made;
    player.IsTestGroup = true;
    player.Level = player.Exp.Level = Level;
    // Puts the creation 61 days back, so that times given relative to `Age` lie in the past.
    player.CreatedTimestamp = now - Age;
    player.OfflineTimestamp = now;
    player.Age = Age;
    player.AdDelay = 60'000;
    player.DunWuDian = 86'420;
    player.GongDe = 860;
    player.ZhongZu = {.Id = 1, .ChangedCount = 1};
    // Has to precede the next line, which reads `UpgradeExp`, and `AddCombat`, which sets levels
    // in lists laid out here.
    player.Restore();
    // Experience for 36.5 upgrades at the current level's price.
    player.Exp.CurrentExp = player.Exp.UpgradeExp * 36.5;

    AddHistory(player);
    AddPractice(player);
    AddDao(player);
    AddFruitsAndGrids(player);
    AddCombat(player);
    AddWorld(player);
    // The helpers have written stored fields since the first call, so whatever is derived from
    // them is brought up to date, as a session does after a rule.
    player.Restore();
    return made;
}

}
