#pragma once

#include "data/core/Enums.h"

#include <string_view>

/// The names of the events that the handlers send through `MessageCenter`.
///
/// An event carries nothing unless its comment says what. In the `std::any`, a record is a
/// `std::shared_ptr<const ItsClass>`; an id, a count, a result code or a feature type is an `int`.
namespace Vantrel::Client::Messages
{

// Account
inline constexpr std::string_view PLAYER_INFO = "PlayerInfo";
inline constexpr std::string_view REGISTER = "Register";
inline constexpr std::string_view RESETPASSWORD = "ResetPassword"; ///< The `ResetPasswordResult`.
inline constexpr std::string_view RESETPASSWORDBYPWD2 = "ResetPasswordByPwd2";
inline constexpr std::string_view SETPASSWORD2 = "SetPassword2";   ///< The result code; 1 is success.
inline constexpr std::string_view CHANGEDAOHAO = "ChangeUsername"; ///< The `ChangeDaoHaoResult`.
inline constexpr std::string_view SHOPUPDATED = "ShopUpdated";
inline constexpr std::string_view RANKING = "Ranking"; ///< The `RankingResponseModel`.

// Experience and level
inline constexpr std::string_view EXPCHANGED = "ExpChanged";
inline constexpr std::string_view EXPTICKED = "ExpTicked";
inline constexpr std::string_view UPGRADE_PLAYER = "UpgradePlayer"; ///< The `CharactorUpgradeResult`.
inline constexpr std::string_view LUNHUI = "LunHui";                ///< The `LunHuiResult`.
inline constexpr std::string_view DUNWUDIANCHANGED = "DUNWUDIANCHANGED";

// Practice features
inline constexpr std::string_view LIANDAN = "LianDan";
inline constexpr std::string_view LIANQI = "LianQi";
inline constexpr std::string_view ZIZHI = "ZiZhi";
inline constexpr std::string_view BODY = "Body";
inline constexpr std::string_view SOUL = "Soul";
inline constexpr std::string_view GONGFA = "GongFa";
inline constexpr std::string_view BENMING = "BenMing";
inline constexpr std::string_view ZHENFA = "ZhenFa";
inline constexpr std::string_view FUZHOU = "FuZhou";
inline constexpr std::string_view KUILEI = "KuiLei";
inline constexpr std::string_view CHONGWU = "ChongWu";
inline constexpr std::string_view LILIAN = "LiLian";
inline constexpr std::string_view ZONGMEN = "ZongMen";
inline constexpr std::string_view DAOTU = "DaoTu";
inline constexpr std::string_view DAOLV = "DaoLv";
inline constexpr std::string_view ZHUANSHENG = "ZhuanSheng";
inline constexpr std::string_view BUFF_CHANGED = "BuffChanged"; ///< The `FeatureType`.

// Titles and vow power
inline constexpr std::string_view CHENGHAOCHANGED = "CHENGHAOCHANGED";
inline constexpr std::string_view DINGZHICHENGHAOCHANGED = "DingZhiChengHaoChanged";
inline constexpr std::string_view DINGZHICHENGHAOSTATUSCHANGED = "DingZhiChengHaoStatusChanged";
inline constexpr std::string_view YUANLICHANGED = "YuanLiChanged";

// Dao hearts and the dao path
inline constexpr std::string_view DAOXIN = "DaoXin";
inline constexpr std::string_view RONGHETIANDAO = "RONGHETIANDAO";
inline constexpr std::string_view AUTORONGHESTATUS = "AutoRongHeStatus";
inline constexpr std::string_view DAOHANGCHANGED =
    "DAOHANGCHANGED"; ///< The item's id; nothing when the amount changed.
inline constexpr std::string_view DAOHANGWUDAOSTATUS = "DAOHANGWUDAOSTATUS";

// Dao fruits and dao thoughts
inline constexpr std::string_view DAOGUOSTATUS = "DaoGuoStatus";
inline constexpr std::string_view UPGRADEDAOGUO = "UpgradeDaoGuo";
inline constexpr std::string_view DAONIANCHANGED = "DaoNianChanged";

// Immortal fates, gifts and dao sounds
inline constexpr std::string_view XIANYUANCHANGED = "XianYuanChanged";
inline constexpr std::string_view EXPLOREFUDI = "EXPLOREFUDI"; ///< The blessed land's id.
inline constexpr std::string_view SWEEPFUDI = "SWEEPFUDI";     ///< The blessed land's id.
inline constexpr std::string_view SWEEPFUDISTATUS = "SWEEPFUDISTATUS";
inline constexpr std::string_view RETREIVEGIFT = "RETREIVEGIFT";
inline constexpr std::string_view DAOYINCHANGED = "DaoYinChanged";
inline constexpr std::string_view WENDAOSTATUS = "WenDaoStatus";
inline constexpr std::string_view QIANNENGCHANGED = "QianNengChanged";
inline constexpr std::string_view QIANNENGSTATUS = "QianNengStatus";

// Dao arts, techniques and holy words
inline constexpr std::string_view UPGRADEDAOSHU = "UpgradeDaoShu";
inline constexpr std::string_view XUNDAOSTATUS = "XunDaoStatus";
inline constexpr std::string_view DAOFACHANGED =
    "DaoFaChanged"; ///< The technique's id; nothing when the answer has none.
inline constexpr std::string_view UPGRADEDAOFA = "UpgradeDaoFa";
inline constexpr std::string_view MOVEDAOFA = "MoveDaoFa";
inline constexpr std::string_view SHENGYANCHANGED = "ShengYanChanged";

// Realms and races
inline constexpr std::string_view POJIESTATUS = "POJIESTATUS";
inline constexpr std::string_view DAOZHONGSTATUS = "DAOZHONGSTATUS"; ///< The number of dao seeds in the realm.
inline constexpr std::string_view GETDAOZHONG = "GETDAOZHONG";
inline constexpr std::string_view LOCATIONPOPULATIONS =
    "LOCATIONPOPULATIONS"; ///< The `LocationPopulationResponseModel`.
inline constexpr std::string_view LOCATIONZHONGZUSTATUS =
    "LocationZhongZuStatus";                                       ///< The `LocationZhongZuResponseModel`.
inline constexpr std::string_view CHANGEZHONGZU = "ChangeZhongZu"; ///< The `CommonResponseModel`.

// Secret realms and forbidden lands
inline constexpr std::string_view MIJINGSTATUSCHANGED = "MIJINGSTATUSCHANGED";
inline constexpr std::string_view AUTOPRACTICE = "AutoPractice";
inline constexpr std::string_view SHOUHUJINDISTATUS = "ShouHuJinDiStatusChanged";
inline constexpr std::string_view SHENGWANGCHANGED = "ShengWangChanged"; ///< The race's id.
inline constexpr std::string_view TIANZHAOJINDI = "TiaoZhanJinDi";

// Talents and affinities
inline constexpr std::string_view ACTIVETIANFUSTATUSCHANGED = "ActiveTianFuStatusChanged";
inline constexpr std::string_view UPGRADETIANFU = "UpgradeTianFu";
inline constexpr std::string_view TIANFUDIANCHANGED = "TianFuDianChanged";
inline constexpr std::string_view RESETTIANFU = "ResetTianFu"; ///< The `CommonResponseModel`.
inline constexpr std::string_view UPGRADEXIANGXING = "UpgradeXiangXing";
inline constexpr std::string_view RESETXIANGXING = "ResetXiangXing"; ///< The `CommonResponseModel`.

// The crafting way and equipment
inline constexpr std::string_view QIDAOUPGRADE = "QiDaoUpgrade";
inline constexpr std::string_view LUDINGUPGRADE = "LuDingUpgrade";
inline constexpr std::string_view TIAOZHANQILING = "TiaoZhanQiLing"; ///< The location's id.
inline constexpr std::string_view SAODANGQILING =
    "SaoDangQiLing"; ///< The id of the location whose sweep began or ended.
inline constexpr std::string_view QILINGCHANGED = "QiLingChanged";
inline constexpr std::string_view QIANGHUASHICHANGED = "QiangHuaShiChanged";
inline constexpr std::string_view ZHUANGBEICHANED = "ZhuangBeiChaned"; ///< The slot's id.

// Battles, trials, the world boss and fortunes
inline constexpr std::string_view BATTLE = "BATTLE"; ///< The `BattleResponseModel`.
inline constexpr std::string_view JIFENCHANGED = "JiFenChanged";
inline constexpr std::string_view SHIDAOBUFFCHANGED = "ShiDaoBuffChanged";
inline constexpr std::string_view WORLDBOSSINFO = "WorldBossInfo";       ///< The `CommonResponseModel`.
inline constexpr std::string_view WORLDBOSSLOGS = "WorldBossLogs";       ///< The `WorldBossLogResponseModel`.
inline constexpr std::string_view WORLDBOSSREWARDS = "WorldBossRewards"; ///< The `WorldBossStatusResponseModel`.
inline constexpr std::string_view JI_YUAN_CONSUMED = "JiYuanConsumed";   ///< The `CommonResponseModel`.
inline constexpr std::string_view JIYUANREMOVED = "JiYuanRemoved";

// Fate grids and fate souls
inline constexpr std::string_view ZHUZAOMINGGE = "ZhuZaoMingGe";
inline constexpr std::string_view AUTOZHUZAOSTATUS = "AutoZhuZaoStatus";
inline constexpr std::string_view MINGGESTATUS = "MingGeStatus";
inline constexpr std::string_view MINGGEACTIVE = "MingGeActive";
inline constexpr std::string_view MINGGERONGLIAN = "MingGeRongLian";
inline constexpr std::string_view MINGGECHONGZHU = "MingGeChongZhu";
inline constexpr std::string_view MINGGEBUFFITEMCUILIAN = "MingGeBuffItemCuiLian";
inline constexpr std::string_view MINGHUNCHANGED = "MingHunChanged";

// Reserved: never sent
inline constexpr std::string_view NETWORK_ERROR = "NetworkError";
inline constexpr std::string_view LOGIN = "Login";
inline constexpr std::string_view EXPLOREJINDI = "ExploreJinDi";
inline constexpr std::string_view SWEEPJINDI = "SweepJinDi";

/// The event of a practice feature; `LIANDAN` for any value that is not one of the sixteen.
constexpr std::string_view GetMessageType(Data::FeatureType featureType)
{
    constexpr std::string_view events[] = {LIANDAN, LIANQI, ZIZHI,   BODY,   SOUL,    GONGFA, BENMING, ZHENFA,
                                           FUZHOU,  KUILEI, CHONGWU, LILIAN, ZONGMEN, DAOTU,  DAOLV,   ZHUANSHENG};
    const int value = static_cast<int>(featureType);
    return value >= 1 && value <= std::ssize(events) ? events[value - 1] : LIANDAN;
}

}
