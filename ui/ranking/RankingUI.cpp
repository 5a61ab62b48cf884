/*
 * Shows one ranking list at a time. Switching on a tab sends a request for its list, the answer is
 * parked in a field, and the next update takes it out, rebuilds the rows and scrolls to the top.
 * The screen opens with a request for the SameArea list.
 */
#include "ui/ranking/RankingUI.h"

#include "client/network/NetworkManager.h"
#include "host/Config.h"
#include "ui/ranking/RankingItemUI.h"

namespace Vantrel::Client::UI
{

namespace
{

const std::string& GetSupportGroup(int level)
{
    // Levels up to 400 use index 0, 401 to 800 index 1 and higher ones index 2, so the
    // configuration must hold at least three groups.
    return Config::SupportGroups[level <= 400 ? 0 : level <= 800 ? 1 : 2];
}

}

void RankingUI::StartCore()
{
    const auto tab = [this](std::string_view toggle, RankType type, bool isOffered = true) {
        SetVisible(toggle, isOffered);
        OnSwitchedOn(toggle, [this, type] { Ask(type); });
    };
    tab("ButtonRankingSameLevel", RankType::SameLevel);
    tab("ButtonRankingSameArea", RankType::SameArea);
    tab("ButtonRankingDaoHang", RankType::DaoHang);
    tab("ButtonRankingShiDao", RankType::ShiDao);
    tab("ButtonRankingZhongZu", RankType::ZhongZu, player->ZhongZu.Id != 0);
    tab("ButtonRankingJinDi", RankType::JinDi, player->JinDi.TaotalTiaoZhanCount > 0);
    tab("ButtonRankingChuDao", RankType::ChuDao, player->WorldBoss.ChuDao > 0);

    OnRecord<RankingResponseModel>(Messages::RANKING, [this](const auto& answer) {
        response = answer;
        NeedUpdate = true;
    });
    Ask(RankType::SameArea);
    SetText("MyRanking/TextWhite", "QQ群：" + GetSupportGroup(player->Level));
}

void RankingUI::UpdateCore()
{
    // Taking the answer out empties the field, so an update without a new answer returns early and
    // keeps the rows that are there.
    const auto answer = std::exchange(response, {});
    if (!answer)
        return;
    UIManager::HideLoadingUI();
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    for (const RankingRecord& record : answer->RankingRecords)
    {
        CreateChildUIFromTemplate<RankingItemUI>(list, {{"record", record}, {"rankType", rankType}});
        // The player's own record is recognised by its name, and its Id serves as the rank number.
        if (record.Name == player->Name)
            SetText("MyRanking/TextRanking", fmt::format("我的排名 {}", record.Id));
    }
    Require<ScrollView>("PanelContent/ScrollViewVertical").ScrollToTop();
}

void RankingUI::Ask(RankType type)
{
    NetworkManager::AwaitAnswer();
    rankType = type;
    SendCommonRequest(RequestType::Ranking, static_cast<int>(type));
}

}
