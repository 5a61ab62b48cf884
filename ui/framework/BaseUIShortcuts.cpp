/*
 * Gives screens short calls for their labels, fields, clicks, events, countdown, dialogs and
 * requests. Calls that take a path go through Require, so a missing node or control throws at
 * once. Clicks, toggles, ad rewards and Inform are guarded by WhileAlive, and events by Listen;
 * Confirm instead keeps its screen in memory. The countdown joins a CountDown, which holds the
 * state, to a repeat action that ticks it.
 */
#include "client/network/NetworkManager.h"
#include "client/queues/AdAdaptor.h"
#include "client/queues/PopupMessageManager.h"
#include "data/messages/Requests.h"
#include "host/services/Utility.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/widgets/ProgressBarUI.h"
#include "ui/widgets/RewardsDialogUI.h"

// What the screens do again and again, said once.

namespace Vantrel::Client::UI
{

namespace
{

// One fixed key for the screen's countdown, so that starting another replaces the running tick.
constexpr char CountDownKey[] = "updateButton";

}

std::string BaseUI::GetLevelName(int level, LevelType type)
{
    // In the order of LevelType, whose value is the index: Pin is 2 and picks 品. A value outside
    // the enum gives an empty text.
    constexpr std::array units{"阶", "级", "品", "星", "重", "次"};
    const auto index = static_cast<std::size_t>(type);
    return index < units.size() ? Helper::GetLevelNumber(level) + units[index] : "";
}

std::string BaseUI::GetCountValue(std::int64_t demand, std::int64_t current)
{
    // Meeting the demand exactly is enough: for a demand of 5, a current 5 is green and 4 is red.
    return Helper::GetColoredText(demand, current < demand ? Colors::Red : Colors::Green);
}

void BaseUI::DisplayMessageResult(const std::string& title, const std::string& message)
{
    UIManagerAdaptor::ShowUI<RewardsDialogUI>({{"title", title}, {"rewards", message}});
}

void BaseUI::SetText(std::string_view path, const FormatArgument& text) const
{
    Require<Text>(path).SetText(text.Value);
}

void BaseUI::RestoreText(std::string_view path) const
{
    const auto label = Require<Text>(path);
    label.SetText(label.GetTemplateText());
}

void BaseUI::SetVisible(std::string_view path, bool visible) const
{
    // Does not last on the node of an active screen's child: the child's own update sets the node
    // from its `active` flag again. Use the child's SetActive there.
    Require(path).SetActive(visible);
}

std::string BaseUI::GetInput(std::string_view path) const
{
    return Require<InputField>(path).GetText();
}

void BaseUI::SetInput(std::string_view path, std::string_view text) const
{
    Require<InputField>(path).SetText(text);
}

int BaseUI::GetNumber(std::string_view path) const
{
    // An empty field throws as well, so a click handler that reads one stops before it sends
    // anything.
    const std::optional<int> number = ParseInt(GetInput(path));
    if (!number)
        throw Error(fmt::format("The field {} holds no whole number", path));
    return *number;
}

Node BaseUI::ClearList(std::string_view path) const
{
    Node list = Require(path);
    // Takes away the nodes only. The row objects stay in subUIs until the next UpdateChildren
    // finds their nodes gone.
    UIManager::RemoveChildren(list);
    return list;
}

void BaseUI::OnClick(std::string_view path, Action action)
{
    OnClick(Require<Button>(path), std::move(action));
}

void BaseUI::OnClick(const Button& button, Action action)
{
    // The button keeps this handler, and StopListening does not reach it, so the WhileAlive guard
    // is what ends it with the screen.
    button.OnClick(WhileAlive(std::move(action)));
}

void BaseUI::OnSwitchedOn(std::string_view path, Action action)
{
    OnSwitchedOn(Require<Toggle>(path), std::move(action));
}

void BaseUI::OnSwitchedOn(const Toggle& toggle, Action action)
{
    toggle.OnValueChanged([action = WhileAlive(std::move(action))](bool isOn) {
        if (isOn)
            action();
    });
}

void BaseUI::On(std::string_view event, Action action)
{
    Listen(event, [action = std::move(action)](const std::any&) { action(); });
}

void BaseUI::FillForEachPlayer(Action fill)
{
    // Runs before the move below, which would leave it empty. If it throws, no listener is added.
    fill();
    On(Messages::PLAYER_INFO, std::move(fill));
}

void BaseUI::OnValue(std::string_view event, std::function<void(int)> action)
{
    Listen(event, [action = std::move(action)](const std::any& payload) {
        // The payload must be exactly an int; another type, even a wider integer, throws.
        action(payload.has_value() ? std::any_cast<int>(payload) : 0);
    });
}

void BaseUI::AddRepeat(std::string key, Action action, float seconds)
{
    repeatActions.Add(std::move(key), std::move(action), seconds);
}

void BaseUI::RemoveRepeat(std::string_view key)
{
    repeatActions.Remove(key);
}

void BaseUI::AddCountDownComponent(std::int64_t startTime, std::int64_t totalMiliSeconds, const Text& textComponent,
                                   Action callback)
{
    // Runs for a total of 0 or less too, since it gives the label of a running countdown its text
    // back. The new callback is then stored but does not run, as nothing ticks.
    countDown.Start(Add(startTime, totalMiliSeconds), textComponent, std::move(callback));
    if (totalMiliSeconds > 0)
        AddRepeat(CountDownKey, [this] { UpdateButtonTime(); }, 1);
    else
        RemoveRepeat(CountDownKey);
}

void BaseUI::StopCountDown()
{
    countDown.Stop();
    RemoveRepeat(CountDownKey);
}

void BaseUI::UpdateButtonTime()
{
    if (countDown.Tick())
        return;
    // Removed before the callback runs, since that may start a new countdown under the same key,
    // whose tick would otherwise be removed.
    RemoveRepeat(CountDownKey);
    // Moved out of the countdown first, so that a restart from within the callback does not
    // replace the function that is running.
    if (const Action callback = countDown.TakeCallback())
        callback();
}

void BaseUI::UpdateProgressBar(ProgressBarUI& progressBar, const std::optional<VantrelTask>& task, std::int64_t total,
                               Action finishedAction)
{
    if (!task)
    {
        progressBar.SetActive(false);
        return;
    }
    // The bar gets the time already elapsed, not the start: a task begun at 10000 gives 2500 at
    // 12500.
    progressBar.Initialize(Subtract(Utility::GetTimestamp(), task->StartTime), total, false);
    if (!progressBar.OnFinished)
        progressBar.OnFinished = std::move(finishedAction);
}

void BaseUI::Warn(std::string_view message)
{
    PopupMessageManager::AddWarning(message);
}

bool BaseUI::Check(const ValidationResult& result)
{
    if (!result.IsValidated)
        Warn(result.Message);
    return result.IsValidated;
}

void BaseUI::Confirm(std::string message, Action action)
{
    // The lambda holds the screen strongly, so `this` in the action stays valid. The action also
    // runs after the screen is destroyed, so it must not count on its nodes.
    UIManager::ShowNormalDialog(std::move(message), DialogButtons::OK | DialogButtons::Cancel,
                                [screen = shared_from_this(), action = std::move(action)] { action(); });
}

void BaseUI::Inform(std::string message, Action action)
{
    UIManager::ShowNormalDialog(std::move(message), DialogButtons::OK,
                                action ? WhileAlive(std::move(action)) : nullptr);
}

void BaseUI::WatchAd(Action onRewarded)
{
    // There is one slot for all screens, so a later call replaces this handler. It is set before
    // the ad is shown, so that it is in place when the reward comes.
    AdAdaptor::OnRewarded = WhileAlive(std::move(onRewarded));
    AdAdaptor::ShowAd();
}

void BaseUI::SendRequest(const DataModel& model)
{
    NetworkManager::Send(model);
}

void BaseUI::SendCommonRequest(RequestType type, std::optional<int> id, std::optional<int> count,
                               std::optional<int> quality)
{
    SendRequest(CommonRequestModel(type, id, count, quality));
}

void BaseUI::SendCommonRequest(RequestType type, std::string name, std::optional<int> id, std::optional<int> count,
                               std::optional<int> quality)
{
    CommonRequestModel request(type, id, count, quality);
    request.Name = std::move(name);
    SendRequest(request);
}

bool BaseUI::SendIfValid(const ValidationResult& result, RequestType type, std::optional<int> id,
                         std::optional<int> count, std::optional<int> quality)
{
    if (Check(result))
        SendCommonRequest(type, id, count, quality);
    // True means that the rule passed and the request was handed over, not that the server
    // accepted it.
    return result.IsValidated;
}

}
