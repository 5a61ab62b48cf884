/*
 * Shows one reincarnation as done, available or still locked, and carries the player through
 * starting it. A confirmed click sends the request and sets awaitsAnswer; the LUNHUI message then
 * stores the result, and the next UpdateCore reports it. After a success, closing the notice
 * restores the player, closes every screen and opens the main one.
 */
#include "ui/features/lun_hui/LunHuiItemUI.h"

#include "ui/framework/Names.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/main/MainUI.h"

#include <algorithm>

namespace Vantrel::Client::UI
{

void LunHuiItemUI::StartCore()
{
    lunHuiData = GetRef<LunHuiData>("lunHuiData");
    const bool isDone = std::ranges::count(player->LunHui.LunHuis, lunHuiData->Id) > 0;
    SetVisible("ButtonAction", !isDone);
    SetVisible("TextStatus", isDone);
    SetText("TextName", Names::GetColoredName(*lunHuiData));
    SetText("TextCount", fmt::format("{}/1", isDone ? 1 : 0));
    FormatText("TextBuff", Format("{0}%", lunHuiData->Buff));
    SetText("TextDescription", lunHuiData->Description);

    const int firstLevel = GetAt(GameData::Instance.LunHuis, 0).RequiredLevel;
    // Marks the row that is still out of reach. A player 250 levels above firstLevel gets 250 /
    // 100 + 2 = 4, so row 4 is covered with the level that opens it.
    if (lunHuiData->Id == Subtract(player->Level, firstLevel) / 100 + 2)
    {
        SetVisible("HideItem", true);
        SetText("HideItem/TextNotice", Helper::GetPlayerLevelName(lunHuiData->RequiredLevel) + "开启");
    }

    OnClick("ButtonAction", [this] { LunHuiButtonClick(); });
    OnValue(Messages::LUNHUI, [this](int result) {
        if (!std::exchange(awaitsAnswer, false))
            return;
        lunHuiResult = LunHuiResult{result};
        NeedUpdate = true;
    });
}

void LunHuiItemUI::UpdateCore()
{
    // Taking the result resets it, so a later redraw does not report it again.
    const LunHuiResult result = std::exchange(lunHuiResult, LunHuiResult::None);
    if (result == LunHuiResult::Failed)
        Warn("开启轮回失败");
    else if (result == LunHuiResult::Successded)
        Inform("恭喜道友成功开启轮回，祝道友仙运隆昌", [] {
            player->Restore();
            UIManagerAdaptor::CloseAll();
            UIManagerAdaptor::ShowUI<MainUI>();
        });
}

void LunHuiItemUI::LunHuiButtonClick()
{
    Confirm("渡过轮回劫会使修炼速度加快，但必须回到修真界最底层开始修炼，并清空修为和顿悟点，重置所有修炼进度，"
            "道友确定需要开启轮回吗？",
            [this] {
                SendCommonRequest(RequestType::LunHui, lunHuiData->Id);
                awaitsAnswer = true;
            });
}

}
