/*
 * Lists the player's dao fruits under tabs for each dao source, above a summary of what they
 * bring. A tab only stores the chosen source and marks the screen for a redraw; UpdateCore then
 * writes the summary and fills the list. The tab for all fruits shows the player's list in its
 * stored order, while the others work on a filtered copy.
 */
#include "ui/features/dao_guo/DaoGuoUI.h"

#include "ui/features/dao_guo/DaoGuoItemUI.h"
#include "ui/features/dao_nian/DaoNianUI.h"
#include "ui/framework/UIManagerAdaptor.h"

#include <algorithm>

namespace Vantrel::Client::UI
{

namespace
{

/// The highest kind first, and within a kind the highest quality.
void Sort(std::vector<std::shared_ptr<DaoGuoItem>>& fruits)
{
    // Kind and quality form one descending key: kind 2 with quality 3 gives 23 and precedes kind 1
    // with quality 9, which gives 19. This holds the kinds apart while qualities stay within 0 to
    // 9. Equal keys keep their order, so rows do not jump about.
    std::ranges::stable_sort(fruits, std::greater{},
                             [](const auto& fruit) { return Multiply(10, fruit->Type) + fruit->Quality; });
}

}

void DaoGuoUI::StartCore()
{
    // The numbers are compared with the DaoYuanType of the fruits, so they must match its values;
    // AllDaoYuans is -1 to stay clear of them.
    constexpr std::pair<const char*, int> Tabs[] = {
        {"ButtonDaoGuoAll", AllDaoYuans}, {"ButtonDaoGuoWu", 0}, {"ButtonDaoGuoZhi", 1}, {"ButtonDaoGuoJing", 2}};
    for (const auto& tab : Tabs)
        OnSwitchedOn(std::string("TabBarToggleGroupDaoGuo/GirdLayout/Viewport/Content/") + tab.first,
                     [this, daoYuan = tab.second] { FilterDaoGuo(daoYuan); });
    SetVisible("ButtonDaoNian", player->GetLevelOrLunHuiLevel() >= DaoGuo::DaoNianActivedLevel);
    OnClick("ButtonDaoNian", DaoNianButtonClick);
    RedrawOn(Messages::DAOGUOSTATUS, Messages::DAONIANCHANGED);
    // The summary names the fruits' levels; the rows see to themselves.
    On(Messages::UPGRADEDAOGUO, [this] { ShowSummary(); });

    const LocationData& location = player->LunHuiLocation();
    FormatText("TextDescription", location.HasDaoGuoCount, location.ActiveDaoGuoCount);
    // Makes the first sort and requests the first drawing.
    FilterDaoGuo(AllDaoYuans);
}

void DaoGuoUI::UpdateCore()
{
    ShowSummary();
    FillList<DaoGuoItemUI>("PanelContent/ScrollViewVertical/Viewport/Content", "daoGuo", GetFilteredDaoGuos());
}

void DaoGuoUI::ShowSummary() const
{
    const DaoGuo& daoGuo = player->DaoGuo;
    SetText("TextDaoGuo", daoGuo.DaoGuoSummary);
    SetText("TextDaoGuoCount", fmt::format("【{}/{}】", daoGuo.DaoGuoCount, player->LunHuiLocation().HasDaoGuoCount));
    SetText("TextDaoYuan",
            daoGuo.ActiveDaoYuanName + (daoGuo.DaoYuanBuff > 0 ? fmt::format(" +{}%", daoGuo.DaoYuanBuff) : ""));
    const std::string spirits = Join(daoGuo.DaoLingInfoItems, "|");
    // Without any spirit the joined text is empty, and a placeholder takes its place.
    SetText("TextDaoLing", spirits.empty() ? "暂无道灵" : spirits);
}

void DaoGuoUI::FilterDaoGuo(int daoYuan)
{
    shownDaoYuan = daoYuan;
    // Sorted only now, so that a fruit gained later stands first.
    if (daoYuan == AllDaoYuans)
        Sort(player->DaoGuo.Items);
    NeedUpdate = true;
}

std::vector<std::shared_ptr<DaoGuoItem>> DaoGuoUI::GetFilteredDaoGuos() const
{
    // Copies the list but shares the fruits, so erasing and sorting here leave the player's own
    // list as it was.
    auto fruits = player->DaoGuo.Items;
    if (shownDaoYuan != AllDaoYuans)
    {
        std::erase_if(fruits, [this](const auto& fruit) { return fruit->DaoYuanType != shownDaoYuan; });
        Sort(fruits);
    }
    return fruits;
}

void DaoGuoUI::DaoNianButtonClick()
{
    if (player->GetLevelOrLunHuiLevel() < DaoGuo::DaoNianActivedLevel)
        Warn(Constant::LevelNotEnough);
    else if (player->DaoGuo.DaoNianItems.empty())
        Warn("暂无道念，请化道获得道念");
    else
        UIManagerAdaptor::ShowUI<DaoNianUI>();
}

}
