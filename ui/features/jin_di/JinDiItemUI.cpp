/*
 * Shows one forbidden land with its bonus now and after the next layer, and sends the challenge to
 * its boss. Whether the land is open depends on the standing with its race and the player's level,
 * and is settled once at start; progress is read from the player on each draw. The click locks the
 * button and UpdateCore frees it, so each outcome of a challenge has to cause a redraw.
 */
#include "ui/features/jin_di/JinDiItemUI.h"

namespace Vantrel::Client::UI
{

namespace
{

std::string DescribeBonus(int layers)
{
    // Five layers give 0.05 and 0.5 percent. Fifteen digits hide the binary rounding of products
    // such as 3 * 0.1, which would otherwise print as 0.30000000000000004.
    return fmt::format("悟道扫荡耗时-{:.15g}%，道果几率+{:.15g}%", layers * 0.01, layers * 0.1);
}

}

int JinDiItemUI::GetShengWang(int raceId)
{
    const auto standing =
        FindIf(player->ShengWang.Items, [&](const ShengWangItem& item) { return item.ZhongZu == raceId; });
    // A race without an entry counts as standing 0, so a land that requires 0 can still be open.
    return standing ? standing->ShengWangValue : 0;
}

bool JinDiItemUI::IsOpen(const JinDiData& land, int requiredShengWang, int requiredLevel)
{
    return GetShengWang(land.ZhongZu) >= requiredShengWang && player->Level >= requiredLevel;
}

void JinDiItemUI::StartCore()
{
    jinDiData = GetRef<JinDiData>("jinDiData");
    requireShengWang = Get<int>("requireShengWang");
    requireLevel = Get<int>("requireLevel");
    OnClick("ButtonBoss", [this] { TianZhanButtonClick(); });
    SetText("TextName", jinDiData->Name);
    SetText("TextDescription", jinDiData->Description);
    SetVisible("HideItem", !IsOpen(*jinDiData, requireShengWang, requireLevel));
    // A lost fight may bring nothing but its battle, and must free the button too.
    RedrawOn(Messages::TIANZHAOJINDI, Messages::BATTLE);
}

void JinDiItemUI::UpdateCore()
{
    const auto land = FindById(player->JinDi.Items, jinDiData->Id);
    const int level = land ? land->TiaoZhanLevel : 0;
    SetText("TextCount", fmt::format("{}/{}", level, land ? land->ExploredLevel : GetExploredLevel()));
    SetText("TextSunShi", "当前禁地：" + DescribeBonus(level));
    SetText("TextHuoDe", GetNextLevelInfo(level));
    // A land without an entry gets the button at once. Otherwise explored layers must remain, and
    // the hundreds of the boss's level must lie below the player's location: a boss of level 250
    // needs location 3 or higher.
    SetVisible("ButtonBoss",
               !land || (level < land->ExploredLevel && Add(level, requireLevel) / 100 < player->GetLunHuiLocation()));
    Require<Button>("ButtonBoss").SetInteractable(true);
}

int JinDiItemUI::GetExploredLevel() const
{
    const int surplus = Subtract(GetShengWang(jinDiData->ZhongZu), requireShengWang);
    // Just meeting the requirement opens one layer, and each further ShengWangPerLayer opens
    // another: at 100 per layer, a surplus of 250 gives 350 / 100 = 3.
    return std::min(Add(surplus, ShengWangPerLayer) / ShengWangPerLayer, jinDiData->LayersCount);
}

std::string JinDiItemUI::GetNextLevelInfo(int level) const
{
    // Each beaten layer raises the next boss by one level: 5 beaten in a land that requires 200
    // make it 205.
    const int bossLevel = Add(level, requireLevel);
    // Tested first, so that a finished land is not described as waiting for the player's ascent.
    if (level >= jinDiData->LayersCount)
        return "当前禁地已经挑战完成";
    if (player->GetLunHuiLocation() < bossLevel / 100)
        return "当前位面的禁地已经挑战完成，请道友飞升后再次尝试";
    return fmt::format("下一禁地：{}\r\n下一Boss：道行{}年，等级 {}", DescribeBonus(level + 1),
                       Helper::GetBaseDaoHang(bossLevel, true), Helper::GetPlayerLevelName(bossLevel));
}

void JinDiItemUI::TianZhanButtonClick() const
{
    // Locked before the request goes out, so that a second click cannot send the same challenge
    // twice.
    Require<Button>("ButtonBoss").SetInteractable(false);
    const auto land = FindById(player->JinDi.Items, jinDiData->Id);
    if (land && land->TiaoZhanLevel >= land->ExploredLevel)
        Warn(jinDiData->Name + "已全部挑战");
    else
        SendCommonRequest(RequestType::TiaoZhanJinDi, jinDiData->Id);
}

}
