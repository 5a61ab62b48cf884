#include "ui/features/reward/RewardUI.h"

#include "ui/features/reward/RewardItemUI.h"

namespace Vantrel::Client::UI
{

void RewardUI::StartCore()
{
    RedrawOn(Messages::RETREIVEGIFT);
    // Without a gift's name the request only asks for the list.
    SendCommonRequest(RequestType::GetGift);
}

void RewardUI::UpdateCore()
{
    FillList<RewardItemUI>("ScrollViewVertical/Viewport/Content", "gift", player->TianDaoGifts);
}

}
