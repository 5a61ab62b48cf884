#pragma once

#include "data/rules/ValidationResult.h"

#include <cstdint>
#include <string_view>

namespace Vantrel::Data
{

struct DaoFaItem;
struct DaoShuData;
struct DaoXinData;
struct Player;
struct ZhuangBei;

/// The checks that spare the player a request that the server would refuse. A rule answers with the first of its checks
/// that fails, and changes nothing.
namespace DataValidation
{

inline constexpr char NotEnoughExp[] = "修为不足，请潜心修炼";
inline constexpr char NotEnoughDunWuDian[] = "顿悟点不足，请潜心修炼";
inline constexpr char NotEnoughDaoXin[] = "道心不足，请潜心修炼";
inline constexpr char NotEnoughXianYuan[] = "仙缘不足，请潜心修炼";
inline constexpr char NotEnoughLevel[] = "境界不足，请潜心修炼";
/// The answer when an item or a row that a rule counts on is missing.
inline constexpr char UnknownError[] = "未知错误";

/// A refusal with that message; without one, the action is allowed.
inline ValidationResult Response(std::string_view message = {})
{
    return {message.empty(), std::string(message)};
}

// The account and the shop.

ValidationResult ValidateUserAndName(std::string_view userName, std::string_view password, std::string_view name);
/// The character's name.
ValidationResult ValidateUserName(std::string_view name);
ValidationResult ValidateSetPassword2(const Player& player, std::string_view password);
ValidationResult ValidateGongDeBuyChangeName(const Player& player);
ValidationResult ValidateGongDeBuyChangeZhongZu(const Player& player);

// Dao fruits (DaoGuo) and dao thoughts (DaoNian).

/// Room for that many more thoughts or fate souls.
ValidationResult ValidateDaoNianKongJian(const Player& player, int daoNianCount);
/// Dissolving a fruit into thoughts.
ValidationResult ValidateHuaDao(const Player& player, int daoGuoId);
/// Shaping a fruit with dao heart.
ValidationResult ValidateSuDao(const Player& player, int daoGuoId);
/// Nurturing a fruit with immortal fate.
ValidationResult ValidateYuDao(const Player& player, int daoGuoId);
/// Switching a fruit on or off.
ValidationResult ValidateJiHuoDaoGuo(const Player& player, int daoGuoId);
ValidationResult ValidateUpgradeDaoGuo(const Player& player, int daoGuoId);
/// Merging thoughts into `count` of the next quality.
ValidationResult ValidateHeDao(const Player& player, int locationId, int quality, int count);
/// Condensing thoughts into fruits.
ValidationResult ValidateNingDao(const Player& player, int locationId, int quality, int count);
/// Turning thoughts into dao spirits.
ValidationResult ValidateHuaLing(const Player& player, int locationId, int quality, int count);

// Dao hearts: fusing (RongHe) and comprehending (WuDao) them.

/// Switching automatic fusion on or off.
ValidationResult ValidateAutoRongHeStatus(const Player& player);
ValidationResult ValidateRongHeTianDao(const Player& player, const DaoXinData& data);
ValidationResult ValidateAutoRongHe(const Player& player, const DaoXinData& data, int rongHeCount);
ValidationResult ValidateDaoHangWuDao(const Player& player, int id);

// Dao arts (DaoShu), techniques (DaoFa) and what pays for them.

ValidationResult ValidateUpgradeDaoShu(const Player& player, const DaoShuData& daoShuData);
/// Moving a technique in the holy-word order.
ValidationResult ValidateMoveDaoFa(const Player& player, const DaoFaItem& daoFaItem, bool moveUp);
/// Switching a technique on for `count` uses, or off. A null technique is refused, here and in the next rule.
ValidationResult ValidateJiHuoDaoFa(const Player& player, const DaoFaItem* daoFaItem, int count);
ValidationResult ValidateUpgradeDaoFa(const Player& player, const DaoFaItem* daoFaItem);
/// Asking the dao for dao sounds.
ValidationResult ValidateWenDao(const Player& player);
/// Seeking the dao for a technique.
ValidationResult ValidateXunDao(const Player& player);
/// Sweeping a location `count` times for potential.
ValidationResult ValidateQainNeng(const Player& player, int locationId, int count);

// Affinities (XiangXing), talents (TianFu), trials (ShiDao) and the world boss.

ValidationResult ValidateUpgradeXiangXing(const Player& player, int xiangXingId);
ValidationResult ValidateUpgradeTianFu(const Player& player, int tianFuId);
ValidationResult ValidateActiveTianFu(const Player& player, int tianFuId);
ValidationResult ValidateShiDaoBuff(const Player& player);
ValidationResult ValidateWorldBossAttack(const Player& player);
/// Opening a fortune.
ValidationResult ValidateGetJiYuan(const Player& player, int locationId, int level);

// The crafting way (QiDao), its furnace (LuDing) and the equipment (ZhuangBei).

ValidationResult ValidateUpgradeQiDao(const Player& player);
ValidationResult ValidateUpgradeLuDing(const Player& player);
ValidationResult ValidateUpgradeZhuangBei(const Player& player, int zhuangBeiItemId);
ValidationResult ValidateEnhanceZhuangBei(const Player& player, int zhuangBeiItemId);
/// Challenging a location's artifact spirit.
ValidationResult ValidateTiaoZhanQiLing(const Player& player, int qiDaoId, const ZhuangBei& zhuangBei);
/// Sweeping it.
ValidationResult ValidateGetQiLing(const Player& player, int qiDaoId);

// Fate grids (MingGe) and fate souls (MingHun).

/// What a location must have complete before casting: its dao heart, its blessed land and its natal treasures.
ValidationResult ValidateMingGeDaoXin(const Player& player, int locationId);
ValidationResult ValidateMingGeXianYuan(const Player& player, int locationId);
ValidationResult ValidateMingGeBengMing(const Player& player, int locationId);
/// Casting a grid.
ValidationResult ValidateMingGeZhuZao(const Player& player, int locationId);
/// Switching automatic casting on or off.
ValidationResult ValidateAutoZhuZaoMingGeStatus(const Player& player);
ValidationResult ValidateAutoZhuZaoMingGe(const Player& player, int locationId, int count);
ValidationResult ValidateActiveMingGe(const Player& player, int id, int locationId, std::int64_t now);
/// Melting a grid.
ValidationResult ValidateRongLianMingGe(const Player& player, int id, int locationId);
/// Recasting a grid.
ValidationResult ValidateChongZhuMingGe(const Player& player, int id, int locationId);
/// Tempering one ability of a grid.
ValidationResult ValidateCuiLianMingGeBuffItem(const Player& player, int locationId, int mingGeItemId, int buffId);
/// Raising a grid's quality.
ValidationResult ValidateShengJieMingGe(const Player& player, int mingGeItemId, int locationId);
/// Smelting souls into `count` of the next quality.
ValidationResult ValidateRongLianMingHun(const Player& player, int locationId, int quality, int count);
/// Casting souls into grids.
ValidationResult ValidateRongZhuMingHun(const Player& player, int locationId, int quality, int count);

}

}
