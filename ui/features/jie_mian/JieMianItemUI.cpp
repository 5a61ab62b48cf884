/*
 * Writes one plane's name, description and population, once at start; from id 4 on, a bonus note
 * follows the name.
 */
#include "ui/features/jie_mian/JieMianItemUI.h"

#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void JieMianItemUI::StartCore()
{
    constexpr int FirstLocationWithWuXing = 4;
    const int id = Get<int>("locationId");
    SetText("TextName", Names::GetLocationName(id) + ' ' +
                            (id >= FirstLocationWithWuXing ? Helper::GetColoredText("悟性+1", Colors::Green) : ""));
    SetText("TextCost", GetById(GameData::Instance.Locations, id).Description);
    SetText("TextBuff", fmt::format("此界目前拥有修真者 {}", Get<int>("population")));
}

}
