/*
 * Rebuilds the rows of fortunes on each update, which the removal message also triggers, and
 * leaves out stacks with a count of zero.
 */
#include "ui/features/world_boss/JiYuanUI.h"

#include "ui/features/world_boss/JiYuanItemUI.h"

namespace Vantrel::Client::UI
{

void JiYuanUI::StartCore()
{
    RedrawOn(Messages::JIYUANREMOVED);
}

void JiYuanUI::UpdateCore()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    for (const auto& item : player->WorldBoss.JiYuan)
        if (item->Count > 0)
            CreateChildUIFromTemplate<JiYuanItemUI>(list, {{"item", item}});
}

}
