/*
 * Closes the panel from the mask or the button alike, after running OnConfirmed if one is set.
 */
#include "ui/features/xiang_xing/XiangXingInfoUI.h"

namespace Vantrel::Client::UI
{

void XiangXingInfoUI::StartCore()
{
    for (const char* button : {"ButtonMask", "ButtonYes"})
        OnClick(button, [this] {
            if (OnConfirmed)
                OnConfirmed();
            Close();
        });
}

}
