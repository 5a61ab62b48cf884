/*
 * Shows the player's techniques and points, starts the search for new techniques and opens the
 * holy words. StartCore registers the handlers and then asks for the current state; the messages
 * that follow mark the screen for a redraw. UpdateCore refreshes the figures each time, but
 * refills the list only when a search has found something, because the rows redraw themselves
 * after an upgrade.
 */
#include "ui/features/dao_fa/DaoFaUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/dao_fa/DaoFaItemUI.h"
#include "ui/features/sheng_yan/ShengYanUI.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/widgets/ProgressBarUI.h"

namespace Vantrel::Client::UI
{

void DaoFaUI::StartCore()
{
    progressBar = AttachUIToChild<ProgressBarUI>("ProgressBar");
    OnClick("ButtonXunDao", [] { SendIfValid(DataValidation::ValidateXunDao(*player), RequestType::XunDao); });
    OnClick("ButtonShengYan", [this] { ShengYanButtonClick(); });
    // Searching needs the level, and at least one technique in the game data that the player does
    // not have yet.
    SetVisible("ButtonXunDao", player->Level >= GongFa::DaoFaActivedLevel &&
                                   player->GongFa.DaoFaItems.size() < GameData::Instance.DaoFas.size());
    // A search may also have ended while the connection was down, and the player of the relogin has it.
    FillForEachPlayer([this] { FillContent(); });

    RedrawOn(Messages::DAOYINCHANGED, Messages::QIANNENGCHANGED, Messages::DUNWUDIANCHANGED, Messages::XUNDAOSTATUS);
    OnValue(Messages::DAOFACHANGED, [this](int foundId) {
        // The flag stays set once a technique is found, so a second message with id 0 before the
        // redraw cannot hide the first.
        daoFaChanged = daoFaChanged || foundId > 0;
        // A search that finds no technique still brings points, which the summary shows.
        NeedUpdate = true;
    });
    // Sent last, when the handlers for the answers are in place.
    SendCommonRequest(RequestType::XunDaoStatus);
    SendCommonRequest(RequestType::QianNengStatus);
}

void DaoFaUI::UpdateCore()
{
    const GongFa& gongFa = player->GongFa;
    SetText("TextDaoYin", player->DaoYin.TotalDaoYin);
    SetText("TextQianNeng", player->DaoYin.TotalQianNeng);
    SetText("TextDunWuDian", player->DunWuDian);
    SetText("TextDaoFa", gongFa.GetDaoFaSummary());
    SetText("ButtonXunDao/TextCount", fmt::format("({}/{})", gongFa.XunDaoRequestedCount, player->XunDaoCount));
    SetVisible("ButtonShengYan", !gongFa.DaoFaItems.empty());
    UpdateProgressBar(*progressBar, gongFa.XunDaoTask,
                      player->GetMillisecondsByTimeRatio(gongFa.GetXunDaoMilliSeconds()),
                      [] { SendCommonRequest(RequestType::XunDaoStatus); });
    // Reads and clears the flag in one step, so one find refills the list once.
    if (std::exchange(daoFaChanged, false))
        FillContent();
}

void DaoFaUI::FillContent()
{
    FillList<DaoFaItemUI>("ScrollViewVertical/Viewport/Content", "daoFaItem", player->GongFa.DaoFaItems);
}

void DaoFaUI::ShengYanButtonClick() const
{
    const bool hasArt = Extensions::GetValue(player->GongFa.DaoShuItems, GongFa::ShengYan) > 0;
    const bool hasTechnique = !player->GongFa.DaoFaItems.empty();
    // UpdateCore shows the button for any technique at all; whether the art has been learnt is
    // tested only here, at the click. The missing art is reported first when both are lacking.
    SetVisible("ButtonShengYan", hasArt && hasTechnique);
    if (!hasArt)
        Warn("暂无圣言术，请先学习圣言术");
    else if (!hasTechnique)
        Warn("暂无任何道法，请先学习道法");
    else
        UIManagerAdaptor::ShowUI<ShengYanUI>();
}

}
