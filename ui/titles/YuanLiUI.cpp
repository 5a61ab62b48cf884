/*
 * Shows the vow power and the custom title, and lets the player word the title and switch it on or
 * off. The buttons only send requests or show warnings; the texts follow when one of three
 * messages triggers a redraw.
 */
#include "ui/titles/YuanLiUI.h"

namespace Vantrel::Client::UI
{

void YuanLiUI::StartCore()
{
    OnClick("ButtonDingZhi", [this] { Customize(); });
    // The request carries the wanted state, not the present one: 0 for an active title, 1 for an
    // inactive one.
    OnClick("ButtonActive",
            [] { SendCommonRequest(RequestType::ActiveDingZhiChengHao, player->DingZhiChengHao.IsActived ? 0 : 1); });
    OnClick("ButtonGetYuanLi", [] { Warn("该功能暂时并未开启"); });
    RedrawOn(Messages::YUANLICHANGED, Messages::DINGZHICHENGHAOCHANGED, Messages::DINGZHICHENGHAOSTATUSCHANGED);
}

void YuanLiUI::UpdateCore()
{
    const std::string title = player->GetDingZhiChengHao(true);
    SetText("TextYuanLi", player->YuanLi.Total);
    SetText("TextChengHao", title.empty() ? "—" : title);
    SetText("ButtonActive/Text", player->DingZhiChengHao.IsActived ? Constant::Active : Constant::Inactive);
}

void YuanLiUI::Customize() const
{
    // The length is counted in UTF-16 units, so a character outside the basic plane uses two of
    // the four.
    const std::string wording = GetInput("InputFieldChengHao");
    if (IsBlank(wording))
        Warn("请输入称号");
    else if (Utf16Length(wording) > 4)
        Warn("称号限制在四个字符以内");
    else if (wording.find(' ') != std::string::npos)
        Warn("称号不能包含空格");
    else
        SendCommonRequest(RequestType::DingZhiChengHao, wording);
}

}
