/*
 * Shows the reincarnation count and bonus, with rows for the previous and the next reincarnation
 * chosen from the player's location when the page starts.
 */
#include "ui/features/lun_hui/LunHuiUI.h"

#include "ui/features/lun_hui/LunHuiItemUI.h"

namespace Vantrel::Client::UI
{

void LunHuiUI::StartCore()
{
    // The first reincarnation waits at the end of the fifth location.
    const int nextId = player->GetLocationId() - 4;
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    // Location 7 gives rows 2 and 3. Location 5 gives 0 and 1, of which 0 is dropped, and an Id
    // that the table lacks is skipped.
    for (const int id : {nextId - 1, nextId})
        if (const LunHuiData* row = id >= 1 ? FindById(GameData::Instance.LunHuis, id) : nullptr)
            CreateChildUIFromTemplate<LunHuiItemUI>(list, {{"lunHuiData", *row}});
    RedrawOn(Messages::EXPCHANGED, Messages::DAOHANGCHANGED);
}

void LunHuiUI::UpdateCore()
{
    SetText("PanelLunHui/TextCount",
            fmt::format("{}/{}", player->LunHui.LunHuis.size(), GameData::Instance.LunHuis.size()));
    SetText("PanelBuffer/TextBuffer", player->LunHui.BuffString);
}

}
