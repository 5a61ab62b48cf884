#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Sells changes of name and of race for merit (GongDe).
class ShopUI : public ReturnableUI
{
    void StartCore() override;

    void ShowFigures() const;
    void ShowOffer(const std::string& panel, int price, int held) const;
    static void Buy(const ValidationResult& result, RequestType type);
};

}
