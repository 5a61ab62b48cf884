/*
 * Shows one title with its description, its bonus and a button to wear it. The pair from the bag
 * holds a number first and the title id second, and the id decides whether that number means a
 * location or a count of upgrades.
 */
#include "ui/titles/ChengHaoItemUI.h"

#include <cmath>

namespace Vantrel::Client::UI
{

void ChengHaoItemUI::StartCore()
{
    const auto chengHao = Get<std::vector<int>>("chenghao");
    locationOrUpgrades = GetAt(chengHao, 0);
    id = GetAt(chengHao, 1);
    OnClick("ButtonActive", [this] { SendCommonRequest(RequestType::ActiveChengHao, id, locationOrUpgrades); });
    RedrawOn(Messages::CHENGHAOCHANGED);
}

void ChengHaoItemUI::UpdateCore()
{
    const ChengHaoData& row = GetById(GameData::Instance.ChengHaos, id);
    const ChengHao& titles = player->ChengHao;
    // A stored 0 matches whatever location is active, so such a title counts as worn by its id
    // alone.
    const bool isWorn =
        titles.ActiveId == id && (titles.ActiveLocation == locationOrUpgrades || locationOrUpgrades == 0);
    SetText("ButtonActive/Text", isWorn ? Constant::Active : Constant::Inactive);

    const bool isLocal = id < ChengHao::FirstUpgradableId;
    const bool isUpgraded = !isLocal && locationOrUpgrades > 0 && row.ColorId > ChengHao::UpgradeIndex;
    SetText("TextName", player->GetActivedChengHao(id, isLocal || isUpgraded ? locationOrUpgrades : 0));
    SetText("TextDescription",
            isLocal ? Format(row.Description, GetById(GameData::Instance.Locations, locationOrUpgrades).Name)
                    : row.Description);

    // The extra part grows with the square of the colour step: a ColorId 3 above UpgradeIndex with
    // 5 upgrades adds 9 * 5 / 100 = 0.45.
    std::string buff = Format("获得修为增加{0}%", row.Buff);
    // Dividing last keeps 0.35 from showing as 0.35000000000000003.
    if (isUpgraded)
        buff += Format("（+{0}%）", std::pow(row.ColorId - ChengHao::UpgradeIndex, 2) * locationOrUpgrades / 100);
    SetText("TextBuff", buff);
}

}
