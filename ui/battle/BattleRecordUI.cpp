/*
 * Replays a battle whose actions are already recorded, so nothing the player does here changes its
 * outcome. Show hands the data to the screen, StartCore sets up the fighters and the clocks, and
 * Advance then runs down the time and calls Tick about once a second. The log pointer drives it
 * all: each tick plays the record it points to, and the tick after the last record shows the
 * result. Leaving early applies the remaining records without drawing them and then shows the same
 * result.
 */
#include "ui/battle/BattleRecordUI.h"

#include "engine/app/Application.h"
#include "ui/battle/BattleLog.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr float BattleLimitSeconds = 10;
/// A battle that leaves both sides more hit points than this has run out of rounds.
constexpr double StandingHP = 10;
// The same key must start and stop the repeat, or the playback could not be ended.
constexpr char PlaybackKey[] = "playback";
constexpr char LogPath[] = "LogView/Image/TextBattleLog";

}

void BattleRecordUI::Show(std::shared_ptr<const BattleResponseModel> battle,
                          std::shared_ptr<const WorldBossStatusResponseModel> status)
{
    const auto screen = UIManagerAdaptor::LoadUI<BattleRecordUI>();
    screen->battle = std::move(battle);
    // The result dereferences the status for every type of battle, so a missing one is replaced by
    // an empty object. Both fields must be set before the screen starts, because StartCore reads
    // the battle.
    screen->status = status ? std::move(status) : std::make_shared<const WorldBossStatusResponseModel>();
    UIManagerAdaptor::Show(screen);
}

void BattleRecordUI::StartCore()
{
    SetVisible("ButtonNext", false);
    OnClick("ButtonNext", [this] { NextButtonClick(); });
    OnClick("ButtonClose", [this] { CloseButtonClick(); });
    SetText(LogPath, "");
    // Unlike a redraw, this goes on after a failure: the clock that lets the player leave must never stop.
    AddRepeat(PlaybackKey, [this] { Advance(); }, 0);

    left = BattleFighter::ReadPlayer(*battle, *player);
    right = BattleFighter::ReadOpponent(*battle);
    // Set only after both reads, since either may throw. The repeat is already running by then,
    // and with a count of 0 its first tick goes straight to the result.
    actionCount = battle->Records.size();
    // Adds to the initial 2 seconds: five actions give 7, with the actions due at seconds 1 to 5,
    // the result at 6 and the end of the clock at 7.
    playingRemainingTime += static_cast<float>(actionCount);
    ShowFighters(false);
    ShowButtons();
}

void BattleRecordUI::Advance()
{
    const float elapsed = Engine::DeltaTime();
    roundSecond -= elapsed;
    playingRemainingTime -= elapsed;
    playingTime += elapsed;
    if (roundSecond <= 0)
        Tick();
}

void BattleRecordUI::Tick()
{
    // Starts a full second afresh instead of carrying over the overshoot, so a long frame never
    // plays several actions at once.
    roundSecond = 1;
    // The pointer moves on before anything is drawn, so an action whose description throws is not
    // applied again by the next tick. With three records, steps 0 to 2 play them and step 3 shows
    // the result, leaving the pointer at 4.
    const std::size_t step = logPointer++;
    // Slow frames stretch the ticks, so the time may be up before the result has been shown.
    if (playingRemainingTime <= 0 && step >= actionCount)
        RemoveRepeat(PlaybackKey);
    ShowButtons();
    if (step < actionCount)
        UpdateBattleLogs(battle->Records[step]);
    else if (step == actionCount)
        DisplayBattleResult();
}

void BattleRecordUI::ShowButtons() const
{
    if (!CanLeave())
        return SetText("ButtonClose/Text", fmt::format("退出({}s)", Saturate<int>(playingRemainingTime)));
    SetText("ButtonClose/Text", playingRemainingTime > 0 ? "跳过" : "退出");
    // Going on needs a won JinDi battle and a positive id to request next.
    SetVisible("ButtonNext", battle->BattleType == BattleResultType::TiaoZhanJinDi && battle->IsScuessful &&
                                 battle->JinDiItemId >= 1);
}

void BattleRecordUI::ShowFighters(bool showsTheFallen) const
{
    const auto show = [&](const std::string& unit, const BattleFighter& fighter) {
        SetText(unit + "TextName", fighter.Name);
        SetText(unit + "TextEffect", fighter.Effect);
        SetText(unit + "PanelHP/ImageBg/TextPH", fighter.GetCurrentHPInfo());
        Require<Image>(unit + "PanelHP/ImageBg/ImageProcess").SetFillAmount(fighter.GetShare());
        // The mark is only ever switched on, and only when the caller asks for it: a fighter
        // without hit points stays unmarked unless the record reports a kill.
        if (showsTheFallen && fighter.CurrentHP <= 0)
            SetVisible(unit + "TextDie", true);
    };
    show("ScrollViewAttacker/Viewport/Content/BattleUnitLeft/", left);
    show("ScrollViewDefender/Viewport/Content/BattleUnitRight/", right);
}

void BattleRecordUI::Strike(const BattleRecord& record)
{
    if (record.AttackerId == 0)
        left.Strike(right, record);
    else
        right.Strike(left, record);
}

void BattleRecordUI::UpdateBattleLogs(const BattleRecord& record)
{
    Strike(record);
    ShowFighters(record.Killed == 1);

    std::string attacker = Helper::GetColoredText(left.Name, Colors::Orange);
    std::string defender = Helper::GetColoredText(right.Name, Colors::Green);
    // The colours belong to the sides and the words to the roles. Swapping after colouring keeps
    // the left fighter orange even when it is the one being hit.
    if (record.AttackerId != 0)
        std::swap(attacker, defender);
    const auto log = Require<Text>(LogPath);
    // The newest action goes on top, above all that was told before.
    log.SetText(BattleLog::DescribeAction(record, attacker, defender) + Helper::NewLine + log.GetText());
}

void BattleRecordUI::DisplayBattleResult()
{
    // Skipped actions count too, or every battle that is cut short would seem to have timed out.
    while (logPointer < actionCount)
        Strike(battle->Records[logPointer++]);
    // Both sides must be above the limit: 11 against 500 counts as timed out, 10 against 500 does
    // not.
    const bool timedOut = left.CurrentHP > StandingHP && right.CurrentHP > StandingHP;
    DisplayMessageResult(BattleLog::GetResultTitle(*battle, timedOut), BattleLog::GetRewardsMessage(*battle, *status));
}

void BattleRecordUI::NextButtonClick()
{
    if (!CanLeave())
        return Warn("战斗尚未结束，不能挑战下一关，请继续战斗");
    if (battle->JinDiItemId <= 0)
        Warn("当前禁地已全部挑战");
    else
        SendCommonRequest(RequestType::TiaoZhanJinDi, battle->JinDiItemId);
    Close();
}

void BattleRecordUI::CloseButtonClick()
{
    if (!CanLeave())
        return Warn("战斗尚未结束，不能逃离战斗，请继续战斗");
    // The result shows once: a skip after the tick that showed it only closes.
    if (logPointer <= actionCount)
        DisplayBattleResult();
    Close();
}

bool BattleRecordUI::CanLeave() const
{
    // Four actions make a clock of 6 seconds, which ends first; twenty make 22, so there the
    // ten-second limit opens the way out.
    return playingRemainingTime <= 0 || playingTime >= BattleLimitSeconds;
}

}
