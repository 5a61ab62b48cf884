/*
 * Rebuilds the list of fate grids from the player's data on every redraw, so a grid that was
 * smelted away drops out after MINGGERONGLIAN.
 */
#include "ui/features/ming_ge/MingGeContainerUI.h"

#include "ui/features/ming_ge/MingGeItemUI.h"

namespace Vantrel::Client::UI
{

void MingGeContainerUI::StartCore()
{
    RedrawOn(Messages::MINGGERONGLIAN);
}

void MingGeContainerUI::UpdateCore()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    for (const auto& location : player->MingGe.Items)
        for (const auto& grid : location->Items)
            CreateChildUIFromTemplate<MingGeItemUI>(list, {{"mingGeItem", grid}});
}

}
