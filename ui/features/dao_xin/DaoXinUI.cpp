/*
 * Runs the dao heart screen: refining it, switching automatic fusion on or off, and the list of
 * great daos. StartCore wires the controls, asks for the learning and fusion states and sets a
 * global flag that DestroyCore clears. Refining is split in two: UpdateAdStatus keeps the waiting
 * time on the button's label, and AdClick decides from that label, the counters and the ad state
 * whether to refine, refuse or offer an ad.
 */
#include "ui/features/dao_xin/DaoXinUI.h"

#include "client/queues/AdAdaptor.h"
#include "data/rules/DataValidation.h"
#include "host/Config.h"
#include "host/services/Utility.h"
#include "ui/features/dao_xin/DaoXinItemUI.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/shop/ShopUI.h"
#include "ui/widgets/ProgressBarUI.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char RefineLabel[] = "ButtonDaoXin/Text";

bool HasFreeRefine(const Player& player)
{
    return player.DaoXin.RequestedCount < Config::FreeAdCount;
}

/// The refines that every hundred game years bring.
int GetAllowance(const Player& player)
{
    return Add(GameData::Instance.CommonConfig.DailyAdCount, player.ExtraDaoXin);
}

// With 20 a day, 5 extra and 10 remaining the limit is 35, while the refusal in AdClick names only
// the 25 of the allowance.
int GetRefineLimit(const Player& player)
{
    return Add(GetAllowance(player), player.DaoXin.RemainAdCount);
}

}

void DaoXinUI::StartCore()
{
    progressBar = AttachUIToChild<ProgressBarUI>("ProgressBar");
    // Needs the RongTian art at level 1 or more. This is decided once at start, not on each
    // redraw.
    SetVisible("ButtonAutoStatus", FindIf(player->GongFa.DaoShuItems, [](const KVIntInt& art) {
                                       return art.Key == GongFa::RongTian && art.Value > 0;
                                   }) != nullptr);
    OnClick("ButtonDaoXin", [this] { AdClick(); });
    OnClick("ButtonAutoStatus", [this] { AutoStatusClick(); });
    OnClick("ButtonShop", [] { UIManagerAdaptor::ShowUI<ShopUI>(); });
    FillUnlockableList<DaoXinItemUI>("ScrollViewVertical/Viewport/Content", "daoXinData", GameData::Instance.DaoXins);

    // The shop spends the merit that this screen shows.
    RedrawOn(Messages::DAOXIN, Messages::DAOGUOSTATUS, Messages::AUTORONGHESTATUS, Messages::SHOPUPDATED);
    // The countdown needs its own handler, since UpdateCore does not touch it.
    On(Messages::DAOXIN, [this] { UpdateAdStatus(); });
    SendCommonRequest(RequestType::UpdateWuDao);
    SendCommonRequest(RequestType::UpdateRongHeTianDao);
    UpdateAdStatus();
    Global::InDaoXinUI = true;
}

void DaoXinUI::UpdateCore()
{
    const DaoXin& daoXin = player->DaoXin;
    SetText("TextDaoXin", daoXin.TotalCount);
    SetText("TextGongDe", player->GongDe);
    SetText("TextTianDao", daoXin.DaDaoProgress);
    SetText("ButtonDaoXin/TextCount", fmt::format("({}/{})", daoXin.RequestedCount, GetRefineLimit(*player)));
    SetText("ButtonAutoStatus/Text", daoXin.AutoRongHeStatus ? "关闭融天" : "开启融天");

    // The task names only the dao, so the hours come from its row: 2 hours are 7,200,000 ms before
    // the time ratio. Without a task the hours are 0 and no row is looked up.
    const int hours = daoXin.LearnTask ? GetById(GameData::Instance.DaoXins, daoXin.LearnTask->Id).CostHours : 0;
    UpdateProgressBar(*progressBar, daoXin.LearnTask, player->GetMillisecondsByTimeRatio(hours * 3'600'000.0),
                      [] { SendCommonRequest(RequestType::UpdateWuDao); });
}

void DaoXinUI::DestroyCore()
{
    Global::InDaoXinUI = false;
}

void DaoXinUI::UpdateAdStatus()
{
    const DaoXin& daoXin = player->DaoXin;
    // The last free refine brings no wait: with 3 free ones, HasFreeRefine fails at a count of 3,
    // but a wait can begin only at 4.
    const bool isFreeOfWaiting = AdAdaptor::IsAdFree() || daoXin.RequestedCount <= Config::FreeAdCount;
    if (isFreeOfWaiting || Subtract(Utility::GetTimestamp(), daoXin.RequestAdTimestamp) >= player->AdDelay)
        StopCountDown();
    else
        AddCountDownComponent(daoXin.RequestAdTimestamp, player->AdDelay, Require<Text>(RefineLabel));
}

void DaoXinUI::AdClick()
{
    // The 1 or 0 is worked out when the request is sent, not at the click, as a question and an ad
    // may lie between.
    const auto refine = [] { SendCommonRequest(RequestType::ViewAd, HasFreeRefine(*player) ? 1 : 0); };
    // These players skip the wait, the limit and the ad alike.
    if (player->IsTestGroup || HasFreeRefine(*player))
        return refine();

    // A label that differs from its template text is taken as a running countdown. Other text
    // written to it would block refining, so the count has a text node of its own.
    if (const auto label = Require<Text>(RefineLabel); label.GetText() != label.GetTemplateText())
        Warn("道友请稍后再尝试淬炼道心");
    else if (player->DaoXin.RequestedCount >= GetRefineLimit(*player))
        Warn(fmt::format("淬炼道心失败，请百年后再尝试，每百年增加{}次机会", GetAllowance(*player)));
    else if (AdAdaptor::IsAdFree())
        refine();
    else
        Confirm("即将观看广告，确定继续？", [this, refine] { WatchAd(refine); });
}

void DaoXinUI::AutoStatusClick()
{
    if (Check(DataValidation::ValidateAutoRongHeStatus(*player)))
        Confirm(player->DaoXin.AutoRongHeStatus ? "关闭融天后，可以使用单次融合天道" : "开启融天后，可以自动融合天道",
                [] { SendCommonRequest(RequestType::AutoRongHeStatus); });
}

}
