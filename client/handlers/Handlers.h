#pragma once

#include "data/messages/Responses.h"

namespace Vantrel::Data
{
struct Player;
}

/// What each message from the server does, in one file per feature under `features/`. A handler changes the player,
/// derives anew what depends on the change, queues its popups and sends its event. It throws when the message lacks a
/// field that it needs, or names an item or a row that does not exist. One without a player also works before a login.
namespace Vantrel::Client::Handlers
{

// The login, the account and what the server announces.
void PlayerInfo(const Data::CommonResponseModel& model);
void Register(const Data::CommonResponseModel& model);
void ResetPasswordStatus(const Data::CommonResponseModel& model);
void ChangeUsernameStatus(const Data::CommonResponseModel& model);
void LunHuiStatus(const Data::CommonResponseModel& model);
void SetPassword2(Data::Player& player, const Data::CommonResponseModel& model);
void ResetPasswordByPwd2(const Data::CommonResponseModel& model);
void GongDeChangeName(Data::Player& player, const Data::CommonResponseModel& model);
void GongDeChangeZhongZu(Data::Player& player, const Data::CommonResponseModel& model);
void ServerNotice(const Data::CommonResponseModel& model);
void ShowServerMessage(const Data::CommonResponseModel& model);
void Ranking(Data::RankingResponseModel model);

// Experience, levels and the practice features.
void ExpChange(Data::Player& player, const Data::ExpResponseModel& model);
void MultiplyExp(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradePlayer(Data::Player& player, const Data::PlayerUpgradeResponseModel& model);
void LogEvents(Data::Player& player, const Data::LogEventsResponseModel& model);
void OfflineReward(const Data::OfflineRewardResponseModel& model);
void UpgradePractice(Data::Player& player, const Data::CommonResponseModel& model);

// The eleven resource updates, told apart by the record's type.
void ResourceChanged(Data::Player& player, const Data::CommonResponseModel& model);

// Titles, the custom title and vow power.
void ChengHao(Data::Player& player, const Data::CommonResponseModel& model);
void ChengHaoChanged(Data::Player& player, const Data::CommonResponseModel& model);
void YuanLiChanged(Data::Player& player, const Data::CommonResponseModel& model);
void DingZhiChengHaoChanged(Data::Player& player, const Data::CommonResponseModel& model);
void DingZhiChengHaoStatusChanged(Data::Player& player, const Data::CommonResponseModel& model);

// Dao hearts and the dao path.
void DaoXinStatus(Data::Player& player, const Data::CommonResponseModel& model);
void DaoXinUpdate(Data::Player& player, const Data::CommonResponseModel& model);
void RongHeTianDaoStatus(Data::Player& player, const Data::CommonResponseModel& model);
void RongHeTianDaoUpdate(Data::Player& player, const Data::CommonResponseModel& model);
void AutoRongHeStatus(Data::Player& player, const Data::CommonResponseModel& model);
void DaoHangStatus(Data::Player& player, const Data::CommonResponseModel& model);
void DaoHangItemStatus(Data::Player& player, const Data::CommonResponseModel& model);

// Dao fruits, dao thoughts and dao spirits.
void RongHeDaoGuo(Data::Player& player, const Data::DaoGuoResponseModel& model);
void JiHuoDaoGuoStatus(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeDaoGuo(Data::Player& player, const Data::CommonResponseModel& model);
void TunShiDaoGuo(Data::Player& player, const Data::CommonResponseModel& model);
void DaoGuoChanged(Data::Player& player, const Data::CommonResponseModel& model);
void HuaDao(Data::Player& player, const Data::CommonResponseModel& model);
void HeDao(Data::Player& player, const Data::CommonResponseModel& model);
void NingDao(Data::Player& player, const Data::CommonResponseModel& model);
void AutoRongHeTianDao(Data::Player& player, const Data::CommonResponseModel& model);
void DaoLing(Data::Player& player, const Data::CommonResponseModel& model);

// Blessed lands, gifts, dao sounds and potential.
void ExploreFudi(Data::Player& player, const Data::CommonResponseModel& model);
void SweepFudiStatus(Data::Player& player, const Data::CommonResponseModel& model);
void SweepFudi(Data::Player& player, const Data::CommonResponseModel& model);
void RetreiveGifts(Data::Player& player, const Data::TianDaoGiftsResponseModel& model);
void WenDaoStatus(Data::Player& player, const Data::CommonResponseModel& model);
void QianNengStatus(Data::Player& player, const Data::CommonResponseModel& model);

// Dao arts, techniques and holy words.
void UpgradeDaoShu(Data::Player& player, const Data::CommonResponseModel& model);
void XunDaoStatus(Data::Player& player, const Data::CommonResponseModel& model);
void DaoFa(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeDaoFa(Data::Player& player, const Data::CommonResponseModel& model);
void JiHuoDaoFa(Data::Player& player, const Data::CommonResponseModel& model);
void MoveDaoFa(Data::Player& player, const Data::CommonResponseModel& model);

// Realms and races.
void PoJie(Data::Player& player, const Data::CommonResponseModel& model);
void DaoZhongStatus(const Data::CommonResponseModel& model);
void GetDaoZhong(Data::Player& player, const Data::CommonResponseModel& model);
void LocationPopulations(Data::LocationPopulationResponseModel model);
void LocationZhongZuStatus(Data::LocationZhongZuResponseModel model);
void ChangeZhongZu(Data::Player& player, const Data::CommonResponseModel& model);

// Secret realms, forbidden lands and reputation.
void MiJingStatus(Data::Player& player, const Data::CommonResponseModel& model);
void AutoPracticeCallBack(Data::Player& player, const Data::CommonResponseModel& model);
void ShouHuJinDiStatus(Data::Player& player, const Data::CommonResponseModel& model);
void ShengWang(Data::Player& player, const Data::CommonResponseModel& model);
void TiaoZhanJinDi(Data::Player& player, const Data::CommonResponseModel& model);

// Talents and affinities.
void ActiveTianFu(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeTianFu(Data::Player& player, const Data::CommonResponseModel& model);
void ResetTianFu(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeXiangXing(Data::Player& player, const Data::CommonResponseModel& model);
void ResetXiangXing(Data::Player& player, const Data::CommonResponseModel& model);

// The crafting way, its furnace and the equipment.
void UpgradeQiDao(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeLuDing(Data::Player& player, const Data::CommonResponseModel& model);
void TiaoZhanQiLing(Data::Player& player, const Data::CommonResponseModel& model);
void SaoDangQiLing(Data::Player& player, const Data::CommonResponseModel& model);
void UpgradeZhuangBei(Data::Player& player, const Data::CommonResponseModel& model);
void EnhanceZhuangBei(Data::Player& player, const Data::CommonResponseModel& model);

// Battles, trials, the world boss and its fortunes.
void BiShiStatus(Data::Player& player, Data::BattleResponseModel model);
void ShiDaoStatus(Data::Player& player, const Data::ShiDaoStatusResponseModel& model);
void WorldBossStatus(Data::Player& player, Data::WorldBossStatusResponseModel model);
void WorldBossInfo(const Data::CommonResponseModel& model);
void WorldBossLogs(Data::WorldBossLogResponseModel model);
void GetJiYuan(Data::Player& player, const Data::CommonResponseModel& model);
void JiYuanConsumed(Data::Player& player, const Data::CommonResponseModel& model);

// Fate grids and fate souls.
void ZhuZaoMingGeStatus(Data::Player& player, const Data::CommonResponseModel& model);
void ZhuZaoMingGeUpdate(Data::Player& player, const Data::CommonResponseModel& model);
void AutoZhuZaoStatus(Data::Player& player, const Data::CommonResponseModel& model);
void MingGeItemResponse(Data::Player& player, const Data::MingGeItemResponseModel& model);
void ActiveMingGe(Data::Player& player, const Data::CommonResponseModel& model);
void RongLianMingGe(Data::Player& player, const Data::CommonResponseModel& model);
void ChongZhuMingGe(Data::Player& player, const Data::MingGeItemChongZhuResponse& model);
void CuiLianMingGeBuffItem(Data::Player& player, const Data::CommonResponseModel& model);
void RongLianMingHun(Data::Player& player, const Data::CommonResponseModel& model);
void MingHunChange(Data::Player& player, const Data::CommonResponseModel& model);

}
