/*
 * Compares the levels once, at the start; a player exactly at the required level sees the content.
 */
#include "ui/widgets/LockableItemUI.h"

namespace Vantrel::Client::UI
{

void LockableItemUI::StartCore()
{
    const int level = Get<int>("level");
    SetVisible("ContentItem", player->Level >= level);
    SetVisible("HideItem", player->Level < level);
    SetText("HideItem/TextNotice", Helper::GetPlayerLevelName(level) + "开启");
}

}
