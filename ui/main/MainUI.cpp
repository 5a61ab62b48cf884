/*
 * Runs the hub screen: it wires the ways to other screens, draws the character and keeps four
 * status polls in step with the player's tasks. StartCore ties server messages to handlers and
 * also runs each handler once. A handler reads the shared player object, starts or stops its poll
 * or display, and, except for ExpPracticed, sets NeedUpdate so that UpdateCore redraws the texts
 * and entries. DestroyCore ends the polling.
 */
#include "ui/main/MainUI.h"

#include "host/services/Utility.h"
#include "ui/framework/Names.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/widgets/BuffItemUI.h"
#include "ui/widgets/ProgressBarUI.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr int PollMilliseconds = 5000;
constexpr int GuardPollMilliseconds = 10000;

// Levels run in blocks of 100: 100 and 200 each end a block, and 101 begins the next.
bool IsLastLevelOfLocation(int level)
{
    return level % 100 == 0;
}

// Gives the time between two polls in milliseconds, at least 1. With 50000 left, a cost of 20
// seconds gives 20000, and a cost of 2 seconds is raised to 5000. With 3000 left the result is
// 3000, and once the time is up it is 5000 again, so a late answer is still asked for.
std::int64_t GetQianNengPeriod(const Player& player, const VantrelTask& task)
{
    const std::int64_t repeat = Multiply(DaoYin::GetQianNengCostSecond(task.Id), 1000);
    const std::int64_t total =
        player.GetMillisecondsByTimeRatio(static_cast<double>(Multiply(task.TotalTimes, repeat)));
    const std::int64_t remaining = Subtract(Add(total, task.StartTime), Utility::GetTimestamp());
    if (remaining > PollMilliseconds)
        return std::max<std::int64_t>(repeat, PollMilliseconds);
    // The last poll comes just when the task ends.
    return remaining < 1 ? PollMilliseconds : remaining;
}

}

void MainUI::StartCore()
{
    // Attached first, because ExpPracticed uses it when the handlers run further down.
    progressBar = AttachUIToChild<ProgressBarUI>("ProgressBar");
    WireEntries();
    OnClick("ButtonUpgrade", [this] { Upgrade(); });
    OnClick("TestFunction/PanelExp/ButtonAddExp",
            [this] { SendCommonRequest(RequestType::AddExp, GetNumber("TestFunction/PanelExp/InputValue")); });
    OnClick("TestFunction/PanelLevel/ButtonAddLevel", [this] {
        SendCommonRequest(RequestType::AddLevel, GetNumber("TestFunction/PanelLevel/InputValueLevel"),
                          GetNumber("TestFunction/PanelLevel/InputValueExpPower"));
    });
    SetVisible("TestFunction", player->IsTestGroup);

    // The rows are made once here and not in UpdateCore, so a redraw adds no duplicates.
    const Node buffList = ClearList("PanelBuffAddedInformation/ScrollViewVertical/Viewport/Content");
    for (const auto& [type, text] : player->TotalBuffsString)
        CreateChildUIFromTemplate<BuffItemUI>(buffList, {{"type", type}});

    RedrawOn(Messages::CHENGHAOCHANGED, Messages::CHANGEDAOHAO);
    constexpr std::pair<std::string_view, void (MainUI::*)()> Handlers[] = {
        {Messages::EXPTICKED, &MainUI::ExpPracticed},
        {Messages::EXPCHANGED, &MainUI::ExpChanged},
        {Messages::SWEEPFUDISTATUS, &MainUI::StartFudiStatus},
        {Messages::DAOHANGWUDAOSTATUS, &MainUI::StartDaoHangStatus},
        {Messages::SHOUHUJINDISTATUS, &MainUI::StartShouHuJinDiStatus},
        {Messages::QIANNENGSTATUS, &MainUI::StartQianNengStatus},
    };
    // Listening comes first, so that a handler that fails now does not cost the others their events.
    for (const auto& [event, handler] : Handlers)
        On(event, std::bind_front(handler, this));
    // Picks up what is already under way when the screen opens. Without this pass a running task
    // would not be polled until its next message came.
    for (const auto& [event, handler] : Handlers)
        (this->*handler)();
    UIManagerAdaptor::ApplySafeArea();
}

void MainUI::UpdateCore()
{
    ShowCharacter();
    const Exp& exp = player->Exp;
    SetText("PanelExpNeeds/TextValue", Global::GetExpDisplayString(exp.UpgradeExp, Colors::Green));
    SetText("PanelExpSpeed/TextValue", Global::GetExpDisplayString(exp.Speed, Colors::Green));
    SetText("PanelTotalExp/TextValue", Global::GetExpDisplayString(exp.CurrentExp, Colors::Green));
    SetText("PanelBuffAddedInformation/TextTotalBuff", "总加成 " + exp.SpeedBuffString);
    ShowEntries();
    ShowNotices();
}

void MainUI::DestroyCore()
{
    // A poll's work holds only its request type and knows nothing of this screen, so it has to be
    // stopped explicitly when the screen goes.
    for (StatusPoll* poll : {&fudiCheckTimer, &daoHangCheckTimer, &shengWangCheckTimer, &qianNengCheckTimer})
        poll->Stop();
}

void MainUI::WireEntries()
{
    // By name, so that the hub includes none of the features.
    const auto entry = [this](std::string_view button, const char* screen, const char* refusal = "",
                              bool (*isOpen)(const Player&) = nullptr) {
        // The values are copied because the parameters are gone when the click comes. The text
        // behind `screen` and `refusal` is not copied, so it must outlive the button, as literals
        // do. The condition is tested at the click, against the player's state at that moment.
        OnClick(button, [=] {
            if (isOpen && !isOpen(*player))
                return Warn(refusal);
            UIManager::ShowIUI(std::string("Vantrel.Client.UI.") + screen);
        });
    };
    // The comparison is strict: level 10 is still refused and 11 is let in.
    entry("ButtonPractice", "PracticeUI", "练气一阶开启", [](const Player& one) { return one.Level > 10; });
    entry("ButtonMiJing", "MiJingUI", "筑基一阶开启", [](const Player& one) { return one.Level > 20; });
    entry("ButtonShiDao", "ShiDaoUI", "当前界面大道稀薄，禁止试道，妖界开启试道",
          [](const Player& one) { return one.Level >= ShiDao::ActivedLevel; });
    entry("ButtonDaoYin", "DaoYinUI", Constant::LevelNotEnough,
          [](const Player& one) { return one.GetLevelOrLunHuiLevel() >= DaoYin::ActivedLevel; });
    entry("ButtonDaoGuo", "DaoGuoUI", "暂无道果，请先融合道果",
          [](const Player& one) { return !one.DaoGuo.Items.empty(); });
    entry("ButtonDaoHang", "DaoHangUI");
    entry("ButtonAd", "DaoXinUI");
    entry("ButtonShare", "XianYuanUI");
    entry("ButtonJieMian", "JieMianUI");
    entry("PanelBuffAddedInformation/ButtonRanking", "RankingUI");
}

// Runs on each redraw, so entries appear as the player advances. ButtonDaoHang depends on this
// alone, since WireEntries gives it no condition to test on a click.
void MainUI::ShowEntries() const
{
    SetVisible("ButtonShiDao", player->Level >= ShiDao::ActivedLevel);
    SetVisible("ButtonDaoYin", player->GetLevelOrLunHuiLevel() >= DaoYin::ActivedLevel);
    SetVisible("ButtonDaoGuo", !player->DaoGuo.Items.empty());
    SetVisible("ButtonDaoHang", player->Level >= DaoHang::ActivedLevel);
}

void MainUI::ShowCharacter() const
{
    const std::string title = player->GetActivedChengHao(player->ChengHao.ActiveId, player->ChengHao.ActiveLocation);
    SetText("TextName", Names::Stack(title, player->Name));

    const std::string level = Names::GetLocationName(player->GetLocationId()) + Helper::DotSplitter +
                              Helper::GetPlayerLevelName(player->Level);
    SetText("TextLevel", Names::Stack(Names::GetLunHuiName(player->LunHui.LunHuis), level));

    // Null when no race has the player's id, in which case an empty text takes its place.
    const ZhongZuData* race = FindById(GameData::Instance.ZhongZus, player->ZhongZu.Id);
    SetText("TextAge", Names::Stack(race ? Helper::GetColoredText(race->Name, Colors::Green) : "",
                                    fmt::format("{}年", Helper::GetAgeInYears(player->Age))));
}

// Each text is taken out of its global as it is shown, so the next redraw does not show it again.
void MainUI::ShowNotices()
{
    if (!Global::OfflineMessage.empty())
        Inform(std::exchange(Global::OfflineMessage, {}));
    if (!Global::ServerNotice.empty())
        DisplayMessageResult("【天道令】", std::exchange(Global::ServerNotice, {}));
}

void MainUI::StartFudiStatus()
{
    Poll(fudiCheckTimer, !player->XianYuan.SweepTasks.empty(), PollMilliseconds);
}

void MainUI::StartDaoHangStatus()
{
    Poll(daoHangCheckTimer, !player->DaoHang.WuDaoTasks.empty(), PollMilliseconds);
}

void MainUI::StartShouHuJinDiStatus()
{
    Poll(shengWangCheckTimer, player->JinDi.ShouHuTask.has_value(), GuardPollMilliseconds);
}

// Each QIANNENGSTATUS message runs this again and so works out a new period, which lets the polls
// close in on the end of the task.
void MainUI::StartQianNengStatus()
{
    const std::optional<VantrelTask>& task = player->DaoYin.QianNengTask;
    // GetQianNengPeriod needs a task, so it is called only with one. The 0 is never used as a
    // period, because Poll stops in that case.
    Poll(qianNengCheckTimer, task.has_value(), task ? GetQianNengPeriod(*player, *task) : 0);
}

void MainUI::Poll(StatusPoll& poll, bool isRunning, std::int64_t periodMilliseconds)
{
    if (isRunning)
        poll.Start(std::chrono::milliseconds(periodMilliseconds));
    else
        poll.Stop();
    NeedUpdate = true;
}

void MainUI::ExpPracticed()
{
    progressBar->Initialize(0, GameData::Instance.CommonConfig.ExpInterval, true);
}

void MainUI::ExpChanged()
{
    const auto label = Require<Text>("ButtonUpgrade/Text");
    label.SetText(IsLastLevelOfLocation(player->Level) ? "飞升" : "渡劫");
    AddCountDownComponent(Utility::GetTimestamp(), Global::GetExpCostSeconds(player->Exp.UpgradeExp), label);
    NeedUpdate = true;
}

void MainUI::Upgrade()
{
    // Captures nothing, so Confirm can call it after this method has returned.
    const auto send = [] { SendCommonRequest(RequestType::UpgradePlayer); };
    // Experience equal to the cost is enough. The last level of a location asks first, since the
    // prompt says that the step clears points and experience; other levels send at once.
    if (player->Exp.CurrentExp < player->Exp.UpgradeExp)
        Warn("当前修为不足以抵挡天劫，需潜心修炼");
    else if (IsLastLevelOfLocation(player->Level))
        Confirm("即将飞升上一界，飞升后【顿悟点和修为】都会被【清空】，确定飞升吗？", send);
    else
        send();
}

}
