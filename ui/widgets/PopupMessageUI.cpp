/*
 * Places a message, lets it float upwards and closes it when its time has run out.
 */
#include "ui/widgets/PopupMessageUI.h"

#include "engine/app/Application.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr double RisePerFrame = 0.02;
constexpr double RisePerIndex = 60;

}

void PopupMessageUI::StartCore()
{
    const auto message = Get<std::string>("message");
    const auto color = Get<std::string>("color");
    SetText("Text", color.empty() ? message : Helper::GetColoredText(message, color));
    // Index 2 starts 120 higher, index 0 stays in place.
    GetSceneObject().Raise(Get<int>("index") * RisePerIndex);
}

void PopupMessageUI::UpdateCore()
{
    // Each update requests the next, because the motion and the countdown would stop without it.
    NeedUpdate = true;
    duration -= Engine::DeltaTime();
    GetSceneObject().Raise(RisePerFrame);
    if (duration <= 0)
        Close();
}

}
