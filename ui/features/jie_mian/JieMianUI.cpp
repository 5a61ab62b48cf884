/*
 * Shows the player's plane and handles the two actions on it, sensing a dao seed and breaking
 * through. StartCore registers handlers that store the seed count, the breakthrough flag and the
 * populations, then sends the three requests. UpdateCore draws from those fields and the player,
 * and PoJieClick tests level, seeds and great dao in turn before it asks.
 */
#include "ui/features/jie_mian/JieMianUI.h"

#include "data/messages/Responses.h"
#include "ui/features/jie_mian/JieMianItemUI.h"
#include "ui/features/zhong_zu/ZhongZuUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

void JieMianUI::StartCore()
{
    OnClick("ButtonDaoZhong", [this] { GetDaoZhongClick(); });
    OnClick("PanelDaDao/ButtonPoJie", [this] { PoJieClick(); });
    OnClick("TextBuffer/ButtonZhongZu", [] { UIManagerAdaptor::ShowUI<ZhongZuUI>(); });
    SetVisible("TextBuffer/ButtonZhongZu", player->Level >= ZhongZuUI::ActivedLevel);
    // Needed here as well as in UpdateCore: the first draw is held back below, and until then the
    // button would keep the template's state.
    ShowPoJie();

    RedrawOn(Messages::GETDAOZHONG, Messages::POJIESTATUS, Messages::DAOZHONGSTATUS, Messages::LOCATIONPOPULATIONS);
    // Once true, the flag stays true for as long as this screen object lives; a later message
    // cannot clear it.
    On(Messages::POJIESTATUS, [this] { poJie = poJie || player->Location().Id == player->PoJie; });
    OnValue(Messages::DAOZHONGSTATUS, [this](int count) { currentDaoZhong = count; });
    OnRecord<LocationPopulationResponseModel>(Messages::LOCATIONPOPULATIONS,
                                              [this](const auto& record) { populations = record->Populations; });

    SendCommonRequest(RequestType::PoJieStatus);
    SendCommonRequest(RequestType::DaoZhongStatus);
    SendCommonRequest(RequestType::LocationPopulations, player->GetLocationId());
    // Cancels the first draw, which would overwrite the placeholders with a count of 0 and an
    // empty list.
    NeedUpdate = false;
}

void JieMianUI::UpdateCore()
{
    const LocationData& location = player->Location();
    SetText("TextBuffer/TextBuffer", Number(player->DaoZhong.Buff).ToUnitString(Colors::Green, "%", 2));
    SetText("TextDaoZhong", fmt::format("{}/{}", currentDaoZhong, location.NeedDaoZhong));
    if (const DaoXinData* daDao = FindById(GameData::Instance.DaoXins, location.NeedDaDao))
    {
        // A great dao that the player has not begun has no item and is shown as 0 made.
        const auto learned = FindById(player->DaoXin.DaoXinItems, daDao->Id);
        SetText("TextDaDao",
                fmt::format("{} {}/{}", daDao->Name, learned ? learned->MadeItems : 0, daDao->SubItems.size()));
    }
    ShowPoJie();

    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    for (const auto& [locationId, population] : populations)
        CreateChildUIFromTemplate<JieMianItemUI>(list, {{"locationId", locationId}, {"population", population}});
}

void JieMianUI::ShowPoJie() const
{
    // Levels are grouped in hundreds that start at 1, hence the subtraction: 91 gives 90 and 100
    // gives 99, which pass, while 90 gives 89 and 101 gives 0.
    const bool isInLastTenLevels = Subtract(player->Level, 1) % 100 >= 90;
    SetVisible("PanelDaDao/ButtonPoJie", !poJie && isInLastTenLevels);
    SetVisible("TextPoJie", poJie);
}

void JieMianUI::GetDaoZhongClick() const
{
    // Compares the player's seeds with the number last reported for the plane, which is 0 until an
    // answer arrives.
    if (player->DaoZhong.Count == currentDaoZhong)
        Warn("没有更多的道种可以感悟");
    else
        SendCommonRequest(RequestType::GetDaoZhong);
}

void JieMianUI::PoJieClick() const
{
    // Stricter than the button, which appears from level 91: only a full hundred such as 100 or
    // 200 gets past this.
    if (player->Level % 100 != 0)
        return Warn("境界还未圆满");
    const LocationData& location = player->Location();
    // It is the plane's seeds that count here, not the player's own.
    if (currentDaoZhong < location.NeedDaoZhong)
        return Warn("当前界面道种不足\r\n" +
                    Format(location.PojieDescription, Helper::GetColoredText(location.NeedDaoZhong, Colors::Green)));
    const DaoXinData* daDao = FindById(GameData::Instance.DaoXins, location.NeedDaDao);
    if (!daDao)
        return;
    const auto learned = FindById(player->DaoXin.DaoXinItems, daDao->Id);
    if (!learned || learned->MadeItems < std::ssize(daDao->SubItems))
        return Warn(daDao->Name + "尚未圆满");
    SendCommonRequest(RequestType::PoJie);
}

}
