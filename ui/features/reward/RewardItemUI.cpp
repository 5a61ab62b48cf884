/*
 * Draws one gift, and claims it by its Ident when the button is clicked.
 */
#include "ui/features/reward/RewardItemUI.h"

namespace Vantrel::Client::UI
{

namespace
{

// The unit follows the count: 5 of Exp reads "5分钟" and 5 of DaoHang "5年". Any other resource gets
// an empty unit.
std::string_view GetUnit(ResourceType resource)
{
    if (resource == ResourceType::Exp)
        return "分钟";
    return resource == ResourceType::DaoHang ? "年" : "";
}

}

void RewardItemUI::StartCore()
{
    gift = GetRef<TianDaoGift>("gift");
    OnClick("ButtonAction", [this] {
        if (gift)
            SendCommonRequest(RequestType::GetGift, gift->Ident);
        else
            Warn("奖励不存在");
    });
}

void RewardItemUI::UpdateCore()
{
    SetText("TextName", gift->Title);
    SetText("TextDescription", gift->Message);
    const std::string reward =
        fmt::format("{}*{}{}", Constant::GetResourceName(gift->ResourceType), gift->Count, GetUnit(gift->ResourceType));
    SetText("TextReward", "获得机缘 " + Helper::GetColoredText(reward, Colors::Green));
}

}
