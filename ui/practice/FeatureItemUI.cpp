/*
 * Shows one step of a practice feature with its count, bonus and next cost, and asks the server to
 * advance it. StartCore finds the step by the id in the bag, and everything after it relies on
 * `data`. UpdateCore redraws when experience changes. Advance tests the level, then the
 * experience, and locks the button before it sends; the next redraw unlocks it.
 */
#include "ui/practice/FeatureItemUI.h"

#include "host/services/Utility.h"

namespace Vantrel::Client::UI
{

void FeatureItemUI::StartCore()
{
    data = GetById(Helper::GetBuffFeatures(kind.Type), Get<int>("dataId"));
    // Must precede the base class's StartCore, so that the level is already in the bag when that
    // runs.
    Set("level", data->RequiredLevel);
    LockableItemUI::StartCore();
    OnClick("ButtonAction", [this] { Advance(); });
    RedrawOn(Messages::EXPCHANGED);
    SetText("TextName", Helper::GetColoredText(GetName(), data->ColorId));
}

void FeatureItemUI::UpdateCore()
{
    const int count = GetCount();
    const bool isFinished = count == data->MaxCount;
    const bool lowLevel = IsLevelTooLow(count);
    const auto button = Require<Button>("ButtonAction");
    const auto label = Require<Text>("ButtonAction/Text");
    // Lifts the lock set by Advance. Without it the button would stay dead after the first
    // request.
    button.SetInteractable(true);
    button.SetActive(!isFinished);
    label.SetText(lowLevel ? Constant::LevelNotEnough1 : kind.ActionName);

    std::int64_t wait = 0;
    if (isFinished)
    {
        SetText("TextCost", Constant::FullBuffDescription);
        SetActive(!Get<bool>("hideStatus"));
    }
    else
    {
        const Number cost = GetCost(count);
        SetText("TextCost", Constant::Cost + Global::GetExpDisplayString(cost, Colors::Green));
        // When the level is what is lacking, waiting for experience would not help, so no time is
        // counted.
        wait = lowLevel ? 0 : Global::GetExpCostSeconds(cost);
    }
    AddCountDownComponent(Utility::GetTimestamp(), wait, label);

    const auto& buffs = Helper::GetBaseFeature(*player, kind.Type).SingleBuffString;
    SetText("TextCount", kind.Count.Describe(count, data->MaxCount));
    SetText("TextBuff", buffs.contains(data->Id) ? buffs.at(data->Id) : Constant::NoBuffDescription);
}

std::string FeatureItemUI::GetName() const
{
    if (kind.Type != FeatureType::DaoLv)
        return data->Name;
    const auto& names = GetById(GameData::Instance.DaoLvNames, data->Id).Names;
    // Gender 2 takes the name for 1, so 2 itself is not looked up.
    return data->Name + Helper::DotSplitter + Extensions::GetValue(names, player->Gender == 2 ? 1 : player->Gender);
}

int FeatureItemUI::GetCount() const
{
    return Extensions::GetValue(Helper::GetBaseFeature(*player, kind.Type).MadeItems, data->Id);
}

Number FeatureItemUI::GetCost(int count) const
{
    return Helper::GetUpgradeExp(Helper::GetBuffFeatures(kind.Type), *data, data->Id, count);
}

// A step that requires 201 and has been made 5 times needs level 206, so 205 is too low. A step
// that requires 200 or less is not held back here.
bool FeatureItemUI::IsLevelTooLow(int count) const
{
    // From the third location on, each upgrade raises the level that the next one needs.
    return data->RequiredLevel > 200 && player->Level < Add(count, data->RequiredLevel);
}

void FeatureItemUI::Advance()
{
    const int count = GetCount() < data->MaxCount ? GetCount() : 0;
    if (IsLevelTooLow(count))
        return Warn(Constant::LevelNotEnough);
    if (player->Exp.CurrentExp < GetCost(count))
        return Warn(Constant::ExpNotEnough);
    // Keeps a second click from sending the request again while the first is unanswered.
    Require<Button>("ButtonAction").SetInteractable(false);
    SendCommonRequest(RequestType::UpgradePractice, data->Id, static_cast<int>(kind.Type));
}

}
