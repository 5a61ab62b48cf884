#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Explains the combat attributes (ShuXing). All that it shows stands in its template.
class ShuXingUI : public ReturnableUI
{
    static constexpr std::array Texts{"PanelBase/PanelBase/PanelFillTwoText/TextBuff",
                                      "PanelAttributes/PanelBase/PanelFillTwoText/TextBuff"};

    void StartCore() override
    {
        for (const char* path : Texts)
            Require<Text>(path);
    }

    void UpdateCore() override
    {
        for (const char* path : Texts)
            RestoreText(path);
    }
};

}
