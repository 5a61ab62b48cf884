/*
 * Gathers all the game's tables in one object that is reached through `Instance`. `Load` replaces
 * that object as a whole and then appends the built-in colours; rule checks and `Colors::Load`
 * read from it afterwards. Before the load the tables are empty, so a lookup by id finds no row.
 * Loading again would replace the vectors and leave earlier row pointers dangling, so it must not
 * happen while such pointers are held.
 */
#pragma once

#include "data/tables/CommonConfig.h"
#include "data/tables/DaoRows.h"
#include "data/tables/FeatureRows.h"
#include "data/tables/RaceRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/TitleRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Data
{

/// The read-only tables that describe the game.
struct GameData
{
    /// Loaded once, so a pointer to one of its rows holds for the whole run.
    static GameData Instance;

    // Position matters: `Colors::Load` assigns the first seven entries to named colours, so an
    // entry inserted at the front shifts them all.
    std::vector<std::string> Colors;
    // The type is qualified because the member has the same name and would otherwise hide it
    // within the struct.
    Data::CommonConfig CommonConfig;
    std::vector<LocationData> Locations;
    std::vector<LevelData> Levels;
    // From here to `ZhuanShengs` the sixteen practice features share one row type, so code for one
    // table can work on any of them. The element type does not tell them apart, and passing the
    // wrong table still compiles.
    std::vector<BuffFeatureData> DanYaos;
    std::vector<BuffFeatureData> Equipments;
    std::vector<BuffFeatureData> ZiZhis;
    std::vector<BuffFeatureData> Bodies;
    std::vector<BuffFeatureData> Souls;
    std::vector<BuffFeatureData> GongFas;
    // Read in full by `ValidateMingGeBengMing`, which picks out the steps of one location by their
    // required level.
    std::vector<BuffFeatureData> BenMings;
    std::vector<BuffFeatureData> ZhenFas;
    std::vector<BuffFeatureData> FuZhous;
    std::vector<BuffFeatureData> KuiLeis;
    std::vector<BuffFeatureData> ChongWus;
    std::vector<BuffFeatureData> LiLians;
    std::vector<BuffFeatureData> ZongMens;
    std::vector<BuffFeatureData> DaoTus;
    std::vector<BuffFeatureData> DaoLvs;
    std::vector<BuffFeatureData> ZhuanShengs;
    std::vector<DaoLvNameData> DaoLvNames;
    // Searched by location id when a casting is checked, so a row's `Id` has to match the location
    // it stands for.
    std::vector<DaoXinData> DaoXins;
    std::vector<XianYuanData> XianYuans;
    std::vector<ChengHaoData> ChengHaos;
    std::vector<DaoHangData> DaoHangs;
    std::vector<LunHuiData> LunHuis;
    std::vector<DaoGuoData> DaoGuos;
    std::vector<ZhongZuData> ZhongZus;
    std::vector<ShengWangData> ShengWangs;
    std::vector<JinDiData> JinDis;
    std::vector<DingZhiChengHaoData> DingZhiChengHaos;
    std::vector<ZhongZuTianFuData> TianFus;
    std::vector<XiangXingData> XiangXings;
    std::vector<DaoShuData> DaoShus;
    std::vector<DaoFaData> DaoFas;

    /// Unpacks and parses the downloaded text into `Instance`, which a failure leaves as it was.
    static void Load(std::string_view packedText);

    /// Appends the ten built-in colour codes.
    void LoadMoreData();

    // Names each table for the JSON mapping, in both directions. A table that is declared above
    // but not listed here would stay empty after a load, without any error from the compiler.
    static void Fields(auto& self, auto&& field)
    {
        field("Colors", self.Colors);
        field("CommonConfig", self.CommonConfig);
        field("Locations", self.Locations);
        field("Levels", self.Levels);
        field("DanYaos", self.DanYaos);
        field("Equipments", self.Equipments);
        field("ZiZhis", self.ZiZhis);
        field("Bodies", self.Bodies);
        field("Souls", self.Souls);
        field("GongFas", self.GongFas);
        field("BenMings", self.BenMings);
        field("ZhenFas", self.ZhenFas);
        field("FuZhous", self.FuZhous);
        field("KuiLeis", self.KuiLeis);
        field("ChongWus", self.ChongWus);
        field("LiLians", self.LiLians);
        field("ZongMens", self.ZongMens);
        field("DaoTus", self.DaoTus);
        field("DaoLvs", self.DaoLvs);
        field("ZhuanShengs", self.ZhuanShengs);
        field("DaoLvNames", self.DaoLvNames);
        field("DaoXins", self.DaoXins);
        field("XianYuans", self.XianYuans);
        field("ChengHaos", self.ChengHaos);
        field("DaoHangs", self.DaoHangs);
        field("LunHuis", self.LunHuis);
        field("DaoGuos", self.DaoGuos);
        field("ZhongZus", self.ZhongZus);
        field("ShengWangs", self.ShengWangs);
        field("JinDis", self.JinDis);
        field("DingZhiChengHaos", self.DingZhiChengHaos);
        field("TianFus", self.TianFus);
        field("XiangXings", self.XiangXings);
        field("DaoShus", self.DaoShus);
        field("DaoFas", self.DaoFas);
    }
};

}
