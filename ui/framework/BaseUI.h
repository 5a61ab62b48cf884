#pragma once

#include "client/Constant.h"
#include "client/Global.h"
#include "client/Messages.h"
#include "data/helper/Helper.h"
#include "data/messages/RequestType.h"
#include "data/player/Player.h"
#include "data/rules/ValidationResult.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"
#include "host/services/MessageCenter.h"
#include "host/ui/UIManager.h"
#include "ui/framework/CountDown.h"
#include "ui/framework/Parameter.h"
#include "ui/framework/RepeatActions.h"

#include <fmt/core.h>

#include <utility>

namespace Vantrel::Data
{
class DataModel;
}

namespace Vantrel::Client::UI
{

using namespace Data;
using Engine::Button;
using Engine::Image;
using Engine::InputField;
using Engine::Node;
using Engine::ScrollView;
using Engine::Text;
using Engine::Toggle;

class ProgressBarUI;

/// The unit in which a level is counted: 阶, 级, 品, 星, 重, 次.
enum class LevelType
{
    Jie,
    Ji,
    Pin,
    Xing,
    Chong,
    Ci,
};

/// Whoever is signed in now, also after a relogin; throws when nobody is. So keep no pointer into the player from one
/// call to the next: keep an id, or a `Ref` to a shared item.
struct CurrentPlayer
{
    Player& operator*() const { return Global::GetPlayer(); }
    Player* operator->() const { return &Global::GetPlayer(); }
};

/// The base of every screen, dialog, widget and row. A screen wires itself in `StartCore` and draws itself in
/// `UpdateCore`.
///
/// A `path` names a node of the screen's template as `UIManager::FindTheChildNode` takes it; one that is missing
/// throws. Every listener, child and repeat action ends with the screen, so a callback may capture `this`. An exception
/// from a lifecycle step or a click is logged, and the game goes on. Main thread only.
class BaseUI : public IUI, public std::enable_shared_from_this<BaseUI>
{
public:
    using Action = std::function<void()>;

    ~BaseUI() override;

    void Start() final;
    void Update() final;
    void Destroy() final;
    void SetSceneObject(const Node& sceneObject) final { gameObject = sceneObject; }
    Node GetSceneObject() const final { return gameObject; }
    bool IsMain() const override { return false; }
    UIShowMode GetShowMode() const override { return UIShowMode::Normal; }
    UIHideMode GetHideMode() const override { return UIHideMode::Destory; }

    /// Whether "ButtonReturn" closes the screen.
    virtual bool IsReturnable() const { return false; }

    /// Such as "Vantrel.Client.UI.MainUI": the key of the screen's template.
    virtual std::string GetTypeName() const;

    /// An inactive screen is hidden, and neither it nor its children are updated.
    bool GetActive() const { return active; }
    void SetActive(bool isActive) { active = isActive; }

    /// Has the next update call `UpdateCore`.
    void NeedUpdateUI() { NeedUpdate = true; }

    // The parameter bag. An `Action` under "action" runs once, at the next update.

    void Set(Bag bag);
    void Set(std::string_view key, const auto& value) { Set({{key, value}}); }

    /// The value under a key, or `T`'s default when there is none. Throws when it is of another type.
    template <typename T>
    T Get(std::string_view key) const
    {
        const std::any* value = FindValue(key);
        return value ? std::any_cast<T>(*value) : T{};
    }

    /// The shared item, record or row of the game data under a key.
    template <typename T>
    Ref<const T> GetRef(std::string_view key) const
    {
        return Get<Ref<const T>>(key);
    }

    /// Such as "三品" or "11阶".
    static std::string GetLevelName(int level, LevelType type);

    /// The demand: green when `current` meets it, else red.
    static std::string GetCountValue(std::int64_t demand, std::int64_t current);

    /// Opens the result dialog with a reward text or a plain message.
    static void DisplayMessageResult(const std::string& title, const std::string& message);

protected:
    virtual void StartCore() = 0;

    /// Called at the first update, after a relogin, and whenever `NeedUpdate` has been set. A screen that moves in
    /// every frame sets it again. Rows that share the player's items are built here, for a relogin replaces those.
    virtual void UpdateCore() {}

    virtual void DestroyCore() {}

    /// Hides the screen, which destroys it. Its nodes stay usable until the frame ends.
    void Close();

    // Nodes.

    /// The node, or the control on it; a missing one when there is none.
    template <typename Control = Node>
    Control GetChildComponent(std::string_view path) const
    {
        if constexpr (std::same_as<Control, Node>)
            return UIManager::FindTheChildNode(gameObject, path);
        else
            return UIManager::GetChildComponent<Control>(gameObject, path);
    }

    /// The node, or the control on it.
    template <typename Control = Node>
    Control Require(std::string_view path) const
    {
        auto control = GetChildComponent<Control>(path);
        control.GetItem();
        return control;
    }

    /// Shows a text or a number.
    void SetText(std::string_view path, const FormatArgument& text) const;

    /// Fills the format that the label has in the template.
    void FormatText(std::string_view path, const auto&... arguments) const
    {
        const auto label = Require<Text>(path);
        label.SetText(Format(label.GetTemplateText(), arguments...));
    }

    /// Gives a label the text back that it has in the template.
    void RestoreText(std::string_view path) const;

    void SetVisible(std::string_view path, bool visible) const;

    /// The text in a field.
    std::string GetInput(std::string_view path) const;
    void SetInput(std::string_view path, std::string_view text) const;

    /// The whole number in a field; throws when there is none.
    int GetNumber(std::string_view path) const;

    // Listening.

    void OnClick(std::string_view path, Action action);
    void OnClick(const Button& button, Action action);

    /// Runs `action` whenever a toggle is switched on.
    void OnSwitchedOn(std::string_view path, Action action);
    void OnSwitchedOn(const Toggle& toggle, Action action);

    /// Redraws after each of these events.
    void RedrawOn(std::same_as<std::string_view> auto... events)
    {
        (On(events, [this] { NeedUpdate = true; }), ...);
    }

    void On(std::string_view event, Action action);

    /// Runs `fill` now and after each relogin, whose player holds items of its own: for a list whose rows hold the
    /// player's items.
    void FillForEachPlayer(Action fill);

    /// For an event that carries an id, a count or a result code; one that carries nothing gives 0.
    void OnValue(std::string_view event, std::function<void(int value)> action);

    /// For an event that carries a record.
    template <typename Record>
    void OnRecord(std::string_view event, std::function<void(const std::shared_ptr<const Record>& record)> action)
    {
        Listen(event, [action = std::move(action)](const std::any& payload) {
            action(std::any_cast<const std::shared_ptr<const Record>&>(payload));
        });
    }

    /// `action` as a callback that holds the screen weakly, and does nothing once the screen is destroyed.
    Action WhileAlive(Action action);

    // Child screens. They first update with this screen's next update.

    /// Makes a widget of a node of this screen's template.
    template <typename Widget>
    Ref<Widget> AttachUIToChild(std::string_view path)
    {
        const auto widget = std::make_shared<Widget>();
        widget->SetSceneObject(Require(path));
        Adopt(widget);
        return widget;
    }

    /// Adds a row, built from its own template, at the end of `parent`.
    template <typename Row>
    Ref<Row> CreateChildUIFromTemplate(const Node& parent, Bag bag = {})
    {
        const auto row = std::make_shared<Row>();
        AddRow(row, parent, bag);
        return row;
    }

    void AddRow(const std::shared_ptr<BaseUI>& row, const Node& parent, Bag bag);

    /// Removes the rows of a list, and returns its node for the new ones.
    Node ClearList(std::string_view path) const;

    /// Replaces the rows of a list with one for each item, which the row gets under `key`.
    template <typename Row>
    void FillList(std::string_view path, std::string_view key, const auto& items)
    {
        const Node list = ClearList(path);
        for (const auto& item : items)
            CreateChildUIFromTemplate<Row>(list, {{key, item}});
    }

    /// `FillList` for rows of the game data: all whose `RequiredLevel` is reached and, as a teaser, the first other
    /// one.
    template <typename Row>
    void FillUnlockableList(std::string_view path, std::string_view key, const auto& rows)
    {
        const Node list = ClearList(path);
        bool hasTeaser = false;
        for (const auto& row : rows)
            if (row.RequiredLevel <= player->Level || !std::exchange(hasTeaser, true))
                CreateChildUIFromTemplate<Row>(list, {{key, row}});
    }

    // Time.

    /// Registers or replaces an action that runs at the next update and then every `seconds`.
    void AddRepeat(std::string key, Action action, float seconds);
    void RemoveRepeat(std::string_view key);

    /// Starts the screen's one countdown, in place of a running one: the label shows the time that is left and gets its
    /// text back at the end, when `callback` runs. A total of 0 or less only stops the running one.
    void AddCountDownComponent(std::int64_t startTime, std::int64_t totalMiliSeconds, const Text& textComponent,
                               Action callback = {});

    /// Gives the label of a running countdown its text back; the callback does not run.
    void StopCountDown();

    /// Points a bar at a running task, or hides it when there is none. A bar keeps the first `finishedAction` it gets
    /// until it has run it.
    static void UpdateProgressBar(ProgressBarUI& progressBar, const std::optional<VantrelTask>& task,
                                  std::int64_t total, Action finishedAction);

    // Asking the player and the server.

    /// Queues a red popup.
    static void Warn(std::string_view message);

    /// Whether a rule allows the action; warns with its message when it does not.
    static bool Check(const ValidationResult& result);

    /// Shows the host's dialog with OK and Cancel. OK runs `action`, even if the row that asked has been rebuilt
    /// meanwhile: the dialog keeps it.
    void Confirm(std::string message, Action action);

    /// Shows the host's dialog with OK alone.
    void Inform(std::string message, Action action = {});

    /// Shows a rewarded ad, and runs `onRewarded` when the reward is granted.
    void WatchAd(Action onRewarded);

    static void SendRequest(const DataModel& model);
    static void SendCommonRequest(RequestType type, std::optional<int> id = {}, std::optional<int> count = {},
                                  std::optional<int> quality = {});
    static void SendCommonRequest(RequestType type, std::string name, std::optional<int> id = {},
                                  std::optional<int> count = {}, std::optional<int> quality = {});

    /// `Check`, and then `SendCommonRequest`. Returns whether the request was sent.
    static bool SendIfValid(const ValidationResult& result, RequestType type, std::optional<int> id = {},
                            std::optional<int> count = {}, std::optional<int> quality = {});

    static constexpr CurrentPlayer player{};
    bool NeedUpdate = true;

private:
    const std::any* FindValue(std::string_view key) const;
    void Listen(std::string_view event, std::function<void(const std::any&)> listener);
    void StopListening();
    void Adopt(const std::shared_ptr<BaseUI>& child);
    void RunUpdate();
    void UpdateChildren();
    void UpdateButtonTime();
    void LogFailure(std::string_view step, const std::exception& error) const;
    bool IsAlive() const { return !destroyed && gameObject; }

    Node gameObject;
    bool active = true;
    bool destroyed = false;
    std::vector<Parameter> values;
    std::vector<std::shared_ptr<BaseUI>> subUIs;
    std::vector<std::pair<std::string_view, MessageCenter::Listener>> listeners;
    RepeatActions repeatActions;
    CountDown countDown;
};

/// A screen that another one opens, and whose "ButtonReturn" leads back to it.
class ReturnableUI : public BaseUI
{
public:
    bool IsReturnable() const override { return true; }
};

}
