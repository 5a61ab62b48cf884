/*
 * Shows the merit balance and two offers, each with its price and the number already held. The
 * figures are read from the player again and again, so a purchase becomes visible once the
 * player's data changes. A click validates the purchase first, and only a valid one is sent to the
 * server.
 */
#include "ui/shop/ShopUI.h"

#include "client/queues/PopupMessageManager.h"
#include "data/rules/DataValidation.h"
#include "data/rules/ShopConsts.h"

namespace Vantrel::Client::UI
{

void ShopUI::StartCore()
{
    OnClick("PanelChangeName/ButtonBuyChangeName",
            [] { Buy(DataValidation::ValidateGongDeBuyChangeName(*player), RequestType::GongDeBuyChangeName); });
    OnClick("PanelChangeZhongZu/ButtonBuyChangeZhongZu",
            [] { Buy(DataValidation::ValidateGongDeBuyChangeZhongZu(*player), RequestType::GongDeBuyChangeZhongZu); });
    OnSwitchedOn("ButtonGongDeShop", [this] { SetVisible("PanelGongDeShop", true); });
    // In every frame, because no event tells of a change of merit.
    AddRepeat("showFigures", [this] { ShowFigures(); }, 0);
}

void ShopUI::ShowFigures() const
{
    SetText("PanelGongDe/TextValue", player->GongDe);
    ShowOffer("PanelChangeName", ShopConsts::GongDe::ChangeNameCost, player->ChangeNameCount);
    ShowOffer("PanelChangeZhongZu", ShopConsts::GongDe::ChangeZhongZuCost, player->ChangeZhongZuCount);
}

void ShopUI::ShowOffer(const std::string& panel, int price, int held) const
{
    // A price equal to the balance still counts as affordable: with 100 merit, a price of 100 is
    // green and 101 is red.
    const std::string color = player->GongDe < price ? Colors::Red : Colors::Green;
    SetText(panel + "/TextCost", Helper::GetColoredText(fmt::format("{}功德", price), color));
    SetText(panel + "/TextCount", held);
}

// The result was worked out at the click from the player's current state. A failed one shows its
// own message and sends nothing.
void ShopUI::Buy(const ValidationResult& result, RequestType type)
{
    if (result.IsValidated)
        SendCommonRequest(type);
    else
        PopupMessageManager::AddMessage(result.Message, Colors::Red);
}

}
