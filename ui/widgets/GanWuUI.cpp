#include "ui/widgets/GanWuUI.h"

namespace Vantrel::Client::UI
{

void GanWuUI::StartCore()
{
    numberSelectorUI = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    numberSelectorUI->SetValue(Global::DunWuDianSelected);
    OnClick("ButtonGanWu", [this] { GanWuClick(); });
    // Points that come with a reward or a new login have no event of their own; the next tick shows them.
    RedrawOn(Messages::DUNWUDIANCHANGED, Messages::EXPCHANGED);
}

void GanWuUI::UpdateCore()
{
    numberSelectorUI->SetRange(0, player->DunWuDian);
    SetText("TextDunWu", player->DunWuDian);
}

void GanWuUI::GanWuClick() const
{
    const int points = numberSelectorUI->GetValue();
    if (points <= 0)
        return Warn("顿悟点不足，无法感悟");
    SendCommonRequest(RequestType::GanWu, std::nullopt, points);
    Global::DunWuDianSelected = points;
}

}
