#pragma once

#include "data/player/TianDaoGift.h"
#include "data/player/VantrelTask.h"
#include "data/player/account/ChengHao.h"
#include "data/player/account/ConsumableVip.h"
#include "data/player/account/DingZhiChengHao.h"
#include "data/player/account/YuanLi.h"
#include "data/player/combat/Attributes.h"
#include "data/player/combat/Materials.h"
#include "data/player/combat/TianFu.h"
#include "data/player/combat/XiangXing.h"
#include "data/player/combat/ZhuangBei.h"
#include "data/player/dao/DaoGuo.h"
#include "data/player/dao/DaoHang.h"
#include "data/player/dao/DaoXin.h"
#include "data/player/dao/DaoYin.h"
#include "data/player/dao/XianYuan.h"
#include "data/player/growth/DaoZhong.h"
#include "data/player/growth/Exp.h"
#include "data/player/growth/LunHui.h"
#include "data/player/growth/ShenHun.h"
#include "data/player/ming_ge/MingGe.h"
#include "data/player/practice/Feature.h"
#include "data/player/practice/GongFa.h"
#include "data/player/practice/LianQi.h"
#include "data/player/world/JinDi.h"
#include "data/player/world/ShengWang.h"
#include "data/player/world/ShiDao.h"
#include "data/player/world/WorldBoss.h"
#include "data/player/world/ZhongZu.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Data
{

struct DingZhiChengHaoData;
struct LocationData;

/// The whole state of the signed-in player.
///
/// Here and in every part, the stored fields come first. The server keeps them, and `Fields` lists them under their
/// keys in the player record. The fields after them are derived: `Restore` recomputes them, or a handler sets them.
/// `DerivedFields` lists those that `Restore` may leave as they are, which a record may therefore bring along.
/// Timestamps are milliseconds on the client's one time base. A copy shares its list items with the original.
struct Player
{
    static constexpr int BaseWuXing = 110;

    bool IsModifiedByAdmin = false;
    std::string Name = "修真";
    int Gender = 1;
    int Status = 0;
    std::int64_t ExpStartTime = 0;
    /// Counted from 1; a hundred levels make a location.
    int Level = 1;
    Data::Exp Exp{1, 0, 0x1p63};
    /// The server's time when it wrote the record.
    std::int64_t OfflineTimestamp = 0;
    std::int64_t CreatedTimestamp = 0;
    /// In milliseconds.
    double Age = 0;
    /// Pairs of an age and the stage reached at it, oldest first.
    std::vector<std::vector<double>> LogEvents;
    Data::DaoXin DaoXin;
    Data::XianYuan XianYuan;
    Data::Materials Materials;
    Data::DanYao DanYao;
    LianQi Equipment;
    Data::ZiZhi ZiZhi;
    Data::Body Body;
    Data::Soul Soul;
    Data::GongFa GongFa;
    Data::BenMing BenMing;
    Data::ZhenFa ZhenFa;
    Data::FuZhou FuZhou;
    Data::KuiLei KuiLei;
    Data::ChongWu ChongWu;
    Data::LiLian LiLian;
    Data::ZongMen ZongMen;
    Data::DaoTu DaoTu;
    Data::DaoLv DaoLv;
    Data::ZhuanSheng ZhuanSheng;
    /// A test account has short tasks and skips several daily limits.
    bool IsTestGroup = false;
    std::vector<std::shared_ptr<TianDaoGift>> TianDaoGifts;
    std::vector<std::string> RewardedGiftIds;
    /// The milliseconds between two rewarded ads.
    std::int64_t AdDelay = 0;
    /// The state of the breakthrough into the next location.
    int PoJie = 0;
    Data::DaoZhong DaoZhong;
    /// Titles in the older place, from which `PresetProperties` takes them into `ChengHao`.
    std::vector<std::vector<int>> ChengHaos;
    Data::ChengHao ChengHao;
    std::vector<std::vector<double>> FullLevelLogs;
    /// Insight points.
    int DunWuDian = 0;
    Data::MiJingTask MiJingTask{1, 0};
    int MaxXianYuanTimes = 0;
    int MinXianYuanTimes = 0;
    Data::DaoHang DaoHang;
    Data::ShiDao ShiDao;
    Data::WorldBoss WorldBoss;
    Data::LunHui LunHui;
    Data::ZhongZu ZhongZu;
    Data::DaoGuo DaoGuo;
    Data::ShengWang ShengWang;
    Data::JinDi JinDi;
    Data::YuanLi YuanLi;
    Data::DingZhiChengHao DingZhiChengHao;
    Data::TianFu TianFu;
    Data::XiangXing XiangXing;
    Data::ZhuangBei ZhuangBei;
    int RongHeDaoGuoTimes = 0;
    int GoodDaoGuoCount = 0;
    Data::DaoYin DaoYin;
    int AutoUpgradeCount = 0;
    /// When automatic practice began.
    std::int64_t AutoUpgradeTimestamp = 0;
    int Version = 0;
    int TotalAdCount = 0;
    /// The second password. It is never shown, logged or sent.
    std::string Password2;
    int SetPassword2Count = 0;
    Data::ConsumableVip ConsumableVip;
    int Deleted = 0;
    /// Merit, the shop's currency, and the changes of name and of race bought with it.
    int GongDe = 0;
    int GongDeChangeNameCount = 0;
    int GongDeChangeZhongZuCount = 0;
    Data::MingGe MingGe;

    int Round = 0;
    std::vector<std::shared_ptr<DaoFaItem>> Buff;
    Data::Attributes Attributes;
    double MaxHP = 0;
    /// Comprehension, and the share of it that comes from buffs.
    int WuXing = BaseWuXing;
    int WuXingBuff = 0;
    /// The factor of all buffs on the flow of time.
    double TimeBuff = 1;
    /// Extra experience in percent, which the server announces.
    int ExpBuff = 0;
    /// The extra daily chances that the location grants.
    int ExtraDaoXin = 0;
    int ExtraXianYuan = 0;
    /// The chances to ask and to seek the dao in a hundred game years.
    int WenDaoCount = 0;
    int XunDaoCount = 0;
    Data::ShenHun ShenHun;
    /// The changes of name and of race that are left.
    int ChangeNameCount = 0;
    int ChangeZhongZuCount = 0;
    std::int64_t ActivityTimestamp = 0;
    /// The buff text of each practice feature, of the reincarnations and of the fate grids.
    std::map<FeatureType, std::string> TotalBuffsString;

    Player() = default;
    Player(std::string name, int gender);

    /// The sixteen practice features, in the order of their types.
    std::array<BaseFeature*, 16> GetFeatures();
    std::array<const BaseFeature*, 16> GetFeatures() const;

    int GetLocationId() const;
    const LocationData& Location() const;
    /// Whether the player is still below the level given up in the last reincarnation.
    bool IsInLunHui() const;
    int GetLevelBeforeLunHui() const;
    /// The level that decides what is unlocked: a reincarnation locks nothing again.
    int GetLevelOrLunHuiLevel() const;
    /// The location of that level.
    int GetLunHuiLocation() const;
    const LocationData& LunHuiLocation() const;

    /// How long a task of that nominal duration takes this player.
    std::int64_t GetMillisecondsByTimeRatio(double milliseconds) const;
    bool HasConsumableVip(std::int64_t now) const;
    /// The unspent talent and affinity points.
    int GetAvilableTianFuDian() const;
    int GetAvilableXiangXingDian() const;

    /// The coloured text of a title; empty for an id without a row.
    std::string GetActivedChengHao(int chengHaoId, int chengHaoLocationId) const;
    /// The coloured custom title, around the player's own wording or else the active title; empty without one.
    std::string GetDingZhiChengHao(bool ignoreActived) const;
    /// The custom title that the vow power reaches, or null.
    const DingZhiChengHaoData* GetCurrentDingZhiChengHaoData() const;

    /// Derives everything but the combat attributes. A missing row throws, and what was derived by then stays.
    void Restore();
    /// Joins the buffs of all parts into the speed of the experience and the other buff values.
    void RestoreExp();
    /// Follows a change of the items made in one of this player's features.
    void RestoreFeature(BaseFeature& feature);
    /// Derives the changes of name and of race that are left.
    void RestoreShopItems();
    void RestoreDingZhiChengHao();
    /// Rebuilds `Attributes` and `MaxHP`.
    void RestoreAttributes();

    /// Adds the resources of a text such as "Exp:30|DunWuDian:5"; a text without "|" names none. A malformed entry
    /// throws, and those before it stay applied.
    void ApplyRewards(std::string_view rewards);
    /// Puts a technique last among the buffs, in place of an earlier one of its id.
    void ApplyBuff(std::shared_ptr<DaoFaItem> daoFaItem);
    /// Adds the titles, comprehensions and fate grids that an older record lacks.
    void PresetProperties();

    static void Fields(auto& self, auto&& field)
    {
        field("IsModifiedByAdmin", self.IsModifiedByAdmin);
        field("Name", self.Name);
        field("Gender", self.Gender);
        field("Status", self.Status);
        field("ExpStartTime", self.ExpStartTime);
        field("Level", self.Level);
        field("Exp", self.Exp);
        field("OfflineTimestamp", self.OfflineTimestamp);
        field("CreatedTimestamp", self.CreatedTimestamp);
        field("Age", self.Age);
        field("LogEvents", self.LogEvents);
        field("DaoXin", self.DaoXin);
        field("XianYuan", self.XianYuan);
        field("Materials", self.Materials);
        field("DanYao", self.DanYao);
        field("Equipment", self.Equipment);
        field("ZiZhi", self.ZiZhi);
        field("Body", self.Body);
        field("Soul", self.Soul);
        field("GongFa", self.GongFa);
        field("BenMing", self.BenMing);
        field("ZhenFa", self.ZhenFa);
        field("FuZhou", self.FuZhou);
        field("KuiLei", self.KuiLei);
        field("ChongWu", self.ChongWu);
        field("LiLian", self.LiLian);
        field("ZongMen", self.ZongMen);
        field("DaoTu", self.DaoTu);
        field("DaoLv", self.DaoLv);
        field("ZhuanSheng", self.ZhuanSheng);
        field("IsTestGroup", self.IsTestGroup);
        field("TianDaoGifts", self.TianDaoGifts);
        field("RewardedGiftIds", self.RewardedGiftIds);
        field("AdDelay", self.AdDelay);
        field("PoJie", self.PoJie);
        field("DaoZhong", self.DaoZhong);
        field("ChengHaos", self.ChengHaos);
        field("ChengHao", self.ChengHao);
        field("FullLevelLogs", self.FullLevelLogs);
        field("DunWuDian", self.DunWuDian);
        field("MiJingTask", self.MiJingTask);
        field("MaxXianYuanTimes", self.MaxXianYuanTimes);
        field("MinXianYuanTimes", self.MinXianYuanTimes);
        field("DaoHang", self.DaoHang);
        field("ShiDao", self.ShiDao);
        field("WorldBoss", self.WorldBoss);
        field("LunHui", self.LunHui);
        field("ZhongZu", self.ZhongZu);
        field("DaoGuo", self.DaoGuo);
        field("ShengWang", self.ShengWang);
        field("JinDi", self.JinDi);
        field("YuanLi", self.YuanLi);
        field("DingZhiChengHao", self.DingZhiChengHao);
        field("TianFu", self.TianFu);
        field("XiangXing", self.XiangXing);
        field("ZhuangBei", self.ZhuangBei);
        field("RongHeDaoGuoTimes", self.RongHeDaoGuoTimes);
        field("GoodDaoGuoCount", self.GoodDaoGuoCount);
        field("DaoYin", self.DaoYin);
        field("AutoUpgradeCount", self.AutoUpgradeCount);
        field("AutoUpgradeTimestamp", self.AutoUpgradeTimestamp);
        field("Version", self.Version);
        field("TotalAdCount", self.TotalAdCount);
        field("Password2", self.Password2);
        field("SetPassword2Count", self.SetPassword2Count);
        field("ConsumableVip", self.ConsumableVip);
        field("Deleted", self.Deleted);
        field("GongDe", self.GongDe);
        field("GongDeChangeNameCount", self.GongDeChangeNameCount);
        field("GongDeChangeZhongZuCount", self.GongDeChangeZhongZuCount);
        field("MingGe", self.MingGe);
    }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("Round", self.Round);
        field("Buff", self.Buff);
        field("Attributes", self.Attributes);
        field("MaxHP", self.MaxHP);
        field("ExpBuff", self.ExpBuff);
        field("ActivityTimestamp", self.ActivityTimestamp);
    }
};

}
