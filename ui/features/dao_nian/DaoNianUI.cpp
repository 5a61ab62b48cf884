/*
 * Shows how many dao thoughts the player has and their groups by location, redrawn on each
 * DAONIANCHANGED message.
 */
#include "ui/features/dao_nian/DaoNianUI.h"

#include "ui/features/dao_nian/DaoNianGroupUI.h"

namespace Vantrel::Client::UI
{

void DaoNianUI::StartCore()
{
    RedrawOn(Messages::DAONIANCHANGED);
}

void DaoNianUI::UpdateCore()
{
    ShowSpace("道念", player->DaoGuo.DaoNianCount);
    FillGroups<DaoNianGroupUI>("daoNianItems", player->DaoGuo.DaoNianLocations);
}

}
