/*
 * Builds the texts that the handlers show and passes them to the popup queue or to a dialog. Gains
 * and losses differ only in the colour given to the queue, while texts with their own markup go in
 * with an empty colour. The quality names feed the merge popup, which picks their colour itself.
 */
#include "client/handlers/Notices.h"

#include "client/Constant.h"
#include "client/Dialogs.h"
#include "data/helper/Helper.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"
#include "host/ui/UIManager.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

void ShowGain(std::string_view message)
{
    PopupMessageManager::AddMessage(message, Colors::Green);
}

void ShowLoss(std::string_view message)
{
    PopupMessageManager::AddMessage(message, Colors::Red);
}

void ShowMarkup(std::string_view message)
{
    PopupMessageManager::AddMessage(message, "");
}

void AddMessage(std::string_view resource, std::int64_t value)
{
    // The sign picks the popup, and a loss is shown without its minus: -5 gives the cost text with
    // 5 in red.
    if (value > 0)
        ShowGain(fmt::format("{} {}【{}】", Constant::Reward, value, resource));
    else if (value < 0)
        ShowLoss(fmt::format("{}{}【{}】", Constant::Cost, Subtract(0, value), resource));
}

void ShowNotice(std::string message)
{
    UIManager::ShowNormalDialog(std::move(message), DialogButtons::OK);
}

void DisplayMessageResult(const std::string& title, const std::string& message)
{
    Dialogs::ShowRewards(title, message);
}

std::string GetQualityName(int quality, std::string_view kind, int colorId)
{
    return Helper::GetColoredText(fmt::format("【{}阶{}】", Helper::GetLevelNumber(quality), kind), colorId);
}

std::string GetQualityName(int quality, std::string_view kind)
{
    return GetQualityName(quality, kind, GetById(GameData::Instance.DaoGuos, quality).ColorId);
}

void ShowMerged(int count, const std::string& origin, int quality, std::string_view kind)
{
    constexpr int GoldColorId = 7;
    const auto* data = FindById(GameData::Instance.DaoGuos, quality);
    // The colour id is passed on because the shorter `GetQualityName` would throw for a quality
    // without a row; such a quality gets colour 7 instead.
    ShowMarkup(Helper::GetColoredText(fmt::format("恭喜{}个", count), Colors::Green) + origin +
               GetQualityName(quality, kind, data ? data->ColorId : GoldColorId));
}

}
