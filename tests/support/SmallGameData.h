/*
 * Fills `GameData::Instance` with short tables whose values are mostly simple formulas of the
 * row's id. `LoadSmallGameData` empties the instance, runs the five fillers, each of which writes
 * tables of its own, and finishes with `LoadMoreData` and the colours. The fillers build their
 * rows through `FillRows`, so the row with id n sits at index n - 1. The instance is global, so
 * what a test adjusts stays until the next load. `LateGameRecord` refers to rows by these ids,
 * technique 14 for one, so a change to a table's size or numbering can affect it too.
 */
#pragma once

#include "data/helper/Helper.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <string>
#include <vector>

// Game data so regular that every figure which follows from it can be worked out by hand.

namespace Vantrel::Testing
{

/// Rows with the ids 1 to `count`, each named `stem` and its id and then passed to `fill`.
template <typename Row>
void FillRows(std::vector<Row>& rows, int count, const std::string& stem, auto&& fill)
{
    // Drops any earlier rows. Fields that `fill` leaves alone keep the defaults of a new `Row`.
    rows.assign(count, {});
    for (int id = 1; Row & row : rows)
    {
        row.Id = id;
        row.Name = stem + std::to_string(id);
        // Comes after the id and the name are set, so `fill` may build on them or replace them. It
        // gets the row's own id, and only then does the count move on.
        fill(row, id++);
    }
}

// Ten realms, a thousand levels, two reincarnations and ten places to explore. Levels run far
// enough to cover the highest requirement here, 901.
inline void FillRealms(Data::GameData& data)
{
    FillRows(data.Locations, 10, "界", [](auto& row, int id) {
        row.ColorId = id;
        row.NeedDaoZhong = 10;
        row.NeedDaDao = id;
        // Integer division: realms 1 and 2 give 0, realm 3 gives 1 and realm 10 gives 3.
        row.ExtraDaoXin = id / 3;
        row.ExtraXianYuan = id;
        row.HasDaoGuoCount = 2 * id;
        row.ActiveDaoGuoCount = id;
    });
    FillRows(data.Levels, 1000, "境", [](auto& row, int id) {
        row.Level = id;
        // The cost grows by 1000 a level, so level 750 costs 750,000.
        row.UpgradeExp = Data::Number(1000.0 * id);
    });
    FillRows(data.LunHuis, 2, "轮回", [](auto& row, int id) {
        // The two rows need levels 500 and 900, and their buffs are 50 and 100.
        row.RequiredLevel = 100 + 400 * id;
        row.Buff = 50 * id;
    });
    FillRows(data.XianYuans, 10, "福地", [](auto& row, int id) {
        // Thresholds of 1, 101, 201 and so on up to 901, so a player at level 750 meets the first
        // eight.
        row.RequiredLevel = 100 * id - 99;
        row.ExploreHours = id / 2.0;
        // Ten amounts, 550 in all, and below them ten names. Every row has the same lists.
        row.RequiredXianYuans = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        row.SubItems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    });
}

inline void FillFeatures(Data::GameData& data)
{
    using enum Data::BuffType;
    using Data::Number;
    // One list for each of the three steps. `Exp` is in the first two, so their sum is 110 when
    // both count once; the third has four kinds that the others lack.
    const std::vector<Data::BuffList> buffs = {
        {{Exp, Number(10)}},
        {{Exp, Number(100)}, {DaoXin, Number(2)}},
        {{XianYuan, Number(3)}, {DaoYin, Number(4)}, {WuXing, Number(5)}, {Time, Number(25)}},
    };
    // The braces deduce a single pointer type, so all sixteen tables must have the same row type.
    // A table with another one needs a `FillRows` call of its own.
    for (auto* steps : {&data.DanYaos, &data.Equipments, &data.ZiZhis, &data.Bodies, &data.Souls, &data.GongFas,
                        &data.BenMings, &data.ZhenFas, &data.FuZhous, &data.KuiLeis, &data.ChongWus, &data.LiLians,
                        &data.ZongMens, &data.DaoTus, &data.DaoLvs, &data.ZhuanShengs})
        FillRows(*steps, 3, "步", [&](auto& row, int id) {
            // Steps open at levels 1, 51 and 701. This list and `buffs` are indexed without a
            // bounds check, so a fourth step needs a fourth entry in both.
            row.RequiredLevel = std::vector{1, 51, 701}[id - 1];
            row.MaxCount = 10;
            row.CostExpPercentage = 50;
            row.Buffs = buffs[id - 1];
        });

    // Buffs of 25, 50, 75, 100 and 125.
    FillRows(data.DaoShus, 5, "道术", [](auto& row, int id) { row.Buff = 25 * id; });
    // Five techniques of each kind, one for each element.
    FillRows(data.DaoFas, 20, "道法", [](auto& row, int id) {
        // The quotient picks the kind, 1 to 4, and the remainder the element, 1 to 5. For id 14,
        // 13 / 5 + 1 gives kind 3 and 13 % 5 + 1 gives element 4.
        row.Type = (id - 1) / 5 + 1;
        row.XiangXingType = (id - 1) % 5 + 1;
    });
    FillRows(data.XiangXings, 5, "相性", [](auto& row, int id) {
        row.PrimaryAttribute = id;
        row.PrimaryBuff = 10 * id;
        // The next attribute after the primary one, without wrapping round: row 5 has 5 and 6.
        row.SecondaryAttribute = id + 1;
        row.SecodaryBuff = 5 * id;
    });
}

// Ten rows each for `DaoXins` and `DaoHangs`, and nine for `DaoGuos`.
inline void FillDao(Data::GameData& data)
{
    FillRows(data.DaoXins, 10, "道心", [](auto& row, int id) {
        // The same thresholds as in `XianYuans`: 1, 101 and so on up to 901.
        row.RequiredLevel = 100 * id - 99;
        row.CostHours = id;
        row.LevelStep = 10;
        // Nine amounts, 45 in all, to go with nine names, where `XianYuans` has ten of each.
        row.RequiredDaoXins = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        row.SubItems = {"金大道", "木大道", "水大道", "火大道", "土大道", "风大道", "雷大道", "阴阳大道", "时空大道"};
        row.DaoGuoBuff = id;
    });
    FillRows(data.DaoHangs, 10, "道行", [](auto& row, int id) { row.CostSecond = 60 * id; });
    FillRows(data.DaoGuos, 9, "道果", [](auto& row, int id) {
        row.MaxLevel = 10 * id;
        // Divides by a double to keep the halves: 0.5 for row 1, 4.5 for row 9.
        row.Buff = id / 2.0;
        row.ColorId = id;
    });
}

/// Three races, each hostile to the next, with two talents and two forbidden lands of ten layers each.
inline void FillRaces(Data::GameData& data)
{
    FillRows(data.ZhongZus, 3, "族", [](auto& row, int id) {
        // The pairs are 1 and 4, 2 and 5, 3 and 6, so each property from 1 to 6 belongs to exactly
        // one race.
        row.BuffPropertyIds = {id, id + 3};
        // The remainder closes the circle: race 1 is hostile to 2, 2 to 3, and 3 to 1.
        row.HostileRaceIds = {id % 3 + 1};
        row.Buff = 10;
    });
    FillRows(data.TianFus, 6, "天赋", [](auto& row, int id) {
        // Rounds down, so rows 1 and 2 belong to race 1, 3 and 4 to race 2, and 5 and 6 to race 3.
        // The forbidden lands below are shared out in the same way.
        row.ZhongZu = (id + 1) / 2;
        row.Property = id;
    });
    FillRows(data.JinDis, 6, "禁地", [](auto& row, int id) {
        row.ZhongZu = (id + 1) / 2;
        row.LayersCount = 10;
    });
}

inline void FillTitles(Data::GameData& data)
{
    FillRows(data.ChengHaos, 8, "称号", [](auto& row, int id) {
        // Titles 1 to 5 get a placeholder in front, as in "{0}称号1"; 6 to 8 keep the plain name.
        // Both kinds are there so that a test can meet either.
        if (id < 6)
            row.Name = "{0}" + row.Name;
        // Titles 6, 7 and 8 use colours 3, 4 and 5 again, so no title goes beyond colour 5.
        row.ColorId = id < 6 ? id : id - 3;
        row.Buff = 2.5 * id;
    });
    // `FillRows` adds the id after the stem, which makes the first name "{0}·{1}愿1". The buffs are
    // 6 and 11.
    FillRows(data.DingZhiChengHaos, 2, "{0}·{1}愿", [](auto& row, int id) {
        row.RequiredYuanLi = 100 * id;
        row.ColorId = id + 2;
        row.Buff = 5 * id + 1;
    });
}

/// Makes the small tables the loaded game data, with the built-in colours, and returns them for a test to adjust.
inline Data::GameData& LoadSmallGameData()
{
    // Assigning an empty value clears every table an earlier test loaded, and `data` then refers
    // to the instance itself, not to a copy.
    Data::GameData& data = Data::GameData::Instance = {};
    data.CommonConfig.ExpInterval = 5000;
    data.CommonConfig.YearScale = 60;
    FillRealms(data);
    FillFeatures(data);
    FillDao(data);
    FillRaces(data);
    FillTitles(data);
    // Has to follow the fillers, so that it finds their rows in place. Rows that a test changes
    // afterwards have not been through it.
    data.LoadMoreData();
    Data::Colors::Load();
    return data;
}

/// The record of a player of the small game data at level 750, on the way back to 900 after a second reincarnation.
inline constexpr char LateGameRecord[] = R"({
    "Name": "青玄", "Gender": 2, "Level": 750, "DunWuDian": 5000, "ExpBuff": 50,
    "Exp": {"Level": 750, "CurrentExp": {"Power": 0, "UnitId": 2, "BaseValue": 3}},
    "LunHui": {"LunHuis": [1, 2], "UsedLunHuiCount": 1},
    "GongDeChangeNameCount": 3, "GongDeChangeZhongZuCount": 1,
    "DaoZhong": {"Id": 8, "Count": 5},
    "ChengHao": {"ActiveId": 8, "ActiveLocation": 10, "ChengHaos": [[2, 3], [10, 8]]},
    "YuanLi": {"Total": 150.5, "Current": 40},
    "DingZhiChengHao": {"IsActived": false, "ChengHao": "{1}散人"},
    "ConsumableVip": {"ActivatedTimestamp": 1700000000000, "Days": 30},
    "DanYao": {"MadeItems": [{"Key": 1, "Value": 3}, {"Key": 2, "Value": 2}, {"Key": 3, "Value": 4}]},
    "Equipment": {"MadeItems": [{"Key": 2, "Value": 1}], "Level": 61, "LuDingLevel": 3,
        "QiDaoItems": [{"Key": 4, "Value": 7}]},
    "ZhuanSheng": {"MadeItems": [{"Key": 3, "Value": 1}]},
    "GongFa": {"XunDaoPoints": 120,
        "DaoShuItems": [{"Key": 1, "Value": 3}, {"Key": 3, "Value": 6}, {"Key": 4, "Value": 5}, {"Key": 5, "Value": 25}],
        "DaoFaItems": [
            {"Id": 14, "Level": 5, "BigLevel": 3, "IsActive": true, "OrderId": 2, "ShengYanCount": 2},
            {"Id": 1, "Level": 1, "IsActive": true, "OrderId": 1, "ShengYanCount": 1},
            {"Id": 7, "Level": 10, "OrderId": -1}]},
    "DaoXin": {"TotalRequestedCount": 1000, "DaoXinItems": [{"Id": 1, "MadeItems": 9}, {"Id": 8, "MadeItems": 4}]},
    "XianYuan": {"TotalCount": 2000, "Items": [{"Id": 1, "MadeItems": 10}, {"Id": 3, "MadeItems": 6}]},
    "DaoYin": {"TotalDaoYin": 300, "TotalQianNeng": 5000000000},
    "DaoHang": {"Count": 73000000},
    "DaoGuo": {
        "Items": [
            {"Id": 1, "Quality": 6, "Type": 21, "Level": 4, "AttributeTypes": [1, 3], "IsActive": true},
            {"Id": 2, "Quality": 2, "Type": 3, "Level": 9, "AttributeTypes": [7], "IsActive": true},
            {"Id": 3, "Quality": 9, "Type": 14, "Level": 1, "AttributeTypes": [2]},
            {"Id": 4, "Quality": 4, "Type": 8, "Level": 2, "AttributeTypes": [1], "IsActive": true},
            {"Id": 5, "Quality": 1, "Type": 27, "Level": 1, "AttributeTypes": [6], "IsActive": true}],
        "DaoNianItems": [{"LocationId": 7, "Quality": 1, "Count": 5}, {"LocationId": 2, "Quality": 3, "Count": 1},
            {"LocationId": 7, "Quality": 2, "Count": 4}],
        "DaoLingItems": {"6": 2, "3": 9, "4": 7}},
    "MingGe": {
        "Items": [
            {"Id": 7, "Items": [
                {"Id": 1, "LocationId": 7, "Quality": 3, "Type": 1, "BuffItems": [{"Id": 1, "BuffType": 6}]},
                {"Id": 2, "LocationId": 7, "Quality": 1, "Type": 9, "IsActive": true, "BuffItems": [
                    {"Id": 1, "BuffType": 1, "Progress": 100}, {"Id": 2, "BuffType": 1},
                    {"Id": 3, "BuffType": 4, "Progress": 100}, {"Id": 4, "BuffType": 2, "Progress": 2},
                    {"Id": 5, "BuffType": 5, "Progress": 150}]}]},
            {"Id": 8, "Items": [
                {"Id": 3, "LocationId": 8, "Quality": 2, "Type": 2, "IsActive": true, "ChongZhuTimes": 2,
                    "BuffItems": [{"Id": 1, "BuffType": 3}, {"Id": 2, "BuffType": 2}]}]},
            {"Id": 9}],
        "MingHunItems": [{"LocationId": 8, "Quality": 1, "Count": 6}, {"LocationId": 7, "Quality": 2, "Count": 3}]},
    "ZhongZu": {"Id": 1, "ChangedCount": 1},
    "TianFu": {"ActiveId": 2, "UsedTianFuDian": 12, "Items": [{"Id": 1, "Level": 2}, {"Id": 2, "Level": 10}]},
    "XiangXing": {"Items": [{"Id": 1, "Level": 1}, {"Id": 3, "Level": 10}, {"Id": 4, "Level": 10}]},
    "ZhuangBei": {"Items": [{"Id": 3, "Level": 10}, {"Id": 8, "Level": 33, "QiangHuaLevel": 2}]},
    "ShengWang": {"Items": [{"ZhongZu": 1, "ShengWang": 0}, {"ZhongZu": 2, "ShengWang": 9390}]},
    "JinDi": {"Items": [
        {"Id": 1, "ZhongZuId": 1, "TiaoZhanLevel": 12}, {"Id": 4, "ZhongZuId": 2, "TiaoZhanLevel": 5},
        {"Id": 1, "ZhongZuId": 1, "TiaoZhanLevel": 1}, {"Id": 5, "ZhongZuId": 3, "TiaoZhanLevel": 7}]}
})";

}
