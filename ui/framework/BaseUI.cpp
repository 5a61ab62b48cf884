/*
 * Runs a screen from Start through repeated updates to Destroy, and logs the exceptions of these
 * steps instead of passing them on. Listeners set NeedUpdate, and the next update redraws with
 * what the bag then holds. Children are started when adopted, and then follow their parent's
 * updates and its end. Once the destroyed flag is set, updates and guarded callbacks do nothing.
 */
#include "ui/framework/BaseUI.h"

#include "client/queues/AdAdaptor.h"
#include "client/queues/AnalysisAdaptor.h"
#include "client/queues/PopupMessageManager.h"
#include "engine/app/Application.h"
#include "host/Config.h"
#include "host/services/LogManager.h"
#include "ui/framework/UIManagerAdaptor.h"

// The lifecycle: start, update and destroy, with the bag, the children and the listeners that live through it.

namespace Vantrel::Client::UI
{

BaseUI::~BaseUI()
{
    StopListening();
}

void BaseUI::Start()
try
{
    // A returnable screen whose template lacks "ButtonReturn" throws here, so its StartCore does
    // not run.
    if (IsReturnable())
        OnClick("ButtonReturn", [this] { Close(); });
    RedrawOn(Messages::PLAYER_INFO);
    StartCore();
}
catch (const std::exception& error)
{
    LogFailure("start", error);
}

void BaseUI::Update()
try
{
    if (!destroyed)
        RunUpdate();
}
catch (const std::exception& error)
{
    // UpdateCore may have set the flag again before it threw. Clearing it keeps a failing redraw
    // from repeating in every frame.
    NeedUpdate = false;
    LogFailure("update", error);
}

void BaseUI::RunUpdate()
{
    // SetActive only stores a flag, which reaches the node here. A hidden screen keeps its
    // NeedUpdate, and its repeat timers stand still.
    gameObject.SetActive(active);
    if (!active)
        return;

    PopupMessageManager::ProcessMessages();
    AnalysisAdaptor::ExecuteEvents();
    AdAdaptor::ProcessAd();

    // Cleared before the call, so that UpdateCore can set it again for the next frame.
    if (std::exchange(NeedUpdate, false))
    {
        if (Config::IsDevelopment)
            LogManager::DevLog(Split(GetTypeName(), ".").back(), " is calling update!!");
        UpdateCore();
    }
    repeatActions.Update(Engine::DeltaTime());
    if (FindValue("action"))
    {
        // Taken out before it runs, so it runs once even if it throws, and may itself set a new
        // "action". The bag must hold it as an Action: a bare lambda is kept under its own type,
        // and Get throws.
        const auto action = Get<Action>("action");
        std::erase_if(values, [](const Parameter& value) { return value.Key == "action"; });
        action();
    }
    UpdateChildren();
}

void BaseUI::UpdateChildren()
{
    // Rows whose nodes ClearList has removed lose their listeners and leave the list here.
    std::erase_if(subUIs, [](const std::shared_ptr<BaseUI>& child) {
        if (!child->gameObject)
            child->Destroy();
        return child->destroyed;
    });
    // By index and with a share, for a child's update may add children or close this screen.
    for (std::size_t i = 0, count = subUIs.size(); i < count && !destroyed; ++i)
        std::shared_ptr(subUIs[i])->Update();
}

void BaseUI::Destroy()
{
    // Set first, so that a nested call returns at once and guarded callbacks are already shut off
    // during the teardown.
    if (std::exchange(destroyed, true))
        return;
    gameObject.Destroy();
    StopListening();
    repeatActions.Clear();
    try
    {
        // Has its own catch, so that the children below are destroyed even when this fails.
        DestroyCore();
    }
    catch (const std::exception& error)
    {
        LogFailure("destroy", error);
    }
    for (const auto& child : std::exchange(subUIs, {}))
        child->Destroy();
}

void BaseUI::Close()
{
    UIManager::HideIUI(shared_from_this());
}

void BaseUI::LogFailure(std::string_view step, const std::exception& error) const
{
    LogManager::Log(fmt::format("{}.{}() {}", GetTypeName(), step, error.what()));
}

std::string BaseUI::GetTypeName() const
{
    return UIManagerAdaptor::GetTypeName(typeid(*this));
}

void BaseUI::Set(Bag bag)
{
    for (const Parameter& parameter : bag)
    {
        // Keeps each key unique, and the later entry wins: {{"a", 1}, {"a", 2}} leaves 2.
        std::erase_if(values, [&](const Parameter& value) { return value.Key == parameter.Key; });
        values.push_back(parameter);
    }
}

const std::any* BaseUI::FindValue(std::string_view key) const
{
    const Parameter* found = FindIf(values, [key](const Parameter& value) { return value.Key == key; });
    return found ? &found->Value : nullptr;
}

void BaseUI::AddRow(const std::shared_ptr<BaseUI>& row, const Node& parent, Bag bag)
{
    UIManagerAdaptor::Bind(*row);
    row->gameObject.SetParent(parent);
    row->Set(bag);
    Adopt(row);
}

void BaseUI::Adopt(const std::shared_ptr<BaseUI>& child)
{
    // The child's start may destroy this screen, whose Destroy could not yet see the child; hence
    // the check that follows.
    child->Start();
    if (destroyed)
        child->Destroy();
    else
        subUIs.push_back(child);
}

BaseUI::Action BaseUI::WhileAlive(Action action)
{
    return [screen = weak_from_this(), action = std::move(action)] {
        // The lock also keeps the screen in memory while the action runs, even if the action
        // closes it.
        if (const auto alive = screen.lock(); alive && alive->IsAlive())
            action();
    };
}

void BaseUI::Listen(std::string_view event, std::function<void(const std::any&)> listener)
{
    // A send still calls a listener that has been removed since it began.
    const auto guarded = [screen = weak_from_this(), listener = std::move(listener)](const std::any& payload) {
        if (const auto alive = screen.lock(); alive && alive->IsAlive())
            listener(payload);
    };
    // The event is stored as a view, so its text must outlive the screen.
    listeners.emplace_back(event, MessageCenter::AddMsgListener(event, guarded));
}

void BaseUI::StopListening()
{
    for (const auto& [event, listener] : std::exchange(listeners, {}))
        MessageCenter::RemoveMsgListener(event, listener);
}

}
