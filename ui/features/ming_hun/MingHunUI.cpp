/*
 * Draws the space taken, the sum of two counts, and refills the location groups whenever the page
 * updates.
 */
#include "ui/features/ming_hun/MingHunUI.h"

#include "ui/features/ming_hun/MingHunGroupUI.h"

namespace Vantrel::Client::UI
{

void MingHunUI::StartCore()
{
    RedrawOn(Messages::MINGHUNCHANGED);
}

void MingHunUI::UpdateCore()
{
    ShowSpace("命魂", Add(player->DaoGuo.DaoNianCount, player->MingGe.MingHunCount));
    FillGroups<MingHunGroupUI>("mingHunItems", player->MingGe.MingHunLocations);
}

}
