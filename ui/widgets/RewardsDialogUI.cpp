/*
 * Turns a reward text into coloured lines for a dialog that either of its two buttons closes.
 * Entries are separated by "|", and each holds a resource and an amount joined by ":".
 */
#include "ui/widgets/RewardsDialogUI.h"

namespace Vantrel::Client::UI
{

namespace
{

std::string DescribeAmount(ResourceType type, const std::string& written, std::int64_t value)
{
    // Experience is counted in minutes and other resources in points, with the amount as it was
    // written. DaoHang is split into years and days, and the years are left out when they are 0.
    if (type != ResourceType::DaoHang)
        return written + (type == ResourceType::Exp ? "分钟" : "点");
    const auto [years, days] = DaoHang::GetDaoHangValue(value);
    return years == 0 ? fmt::format("{}天", days) : fmt::format("{}年{}天", years, days);
}

}

void RewardsDialogUI::StartCore()
{
    OnClick("ButtonMask", [this] { Close(); });
    OnClick("ButtonYes", [this] { Close(); });
    SetText("Header/TextName", Get<std::string>("title"));
    SetText("ShiDaoRewards", DisplayRewards(Get<std::string>("rewards")));
}

std::string RewardsDialogUI::DisplayRewards(std::string_view rewards)
{
    const std::vector<std::string> entries = Split(rewards, "|");
    if (entries.size() == 1)
        return std::string(rewards);

    std::string lines;
    for (const std::string& entry : entries)
    {
        const std::vector<std::string> parts = Split(entry, ":");
        // A piece without ":" has no amount and is skipped.
        if (parts.size() < 2)
            continue;
        const std::optional<ResourceType> type = ParseResourceType(parts[0]);
        if (!type)
            throw Error("Unknown resource " + parts[0]);
        // An amount that cannot be read counts as 0, and its entry is left out just like a real 0.
        const std::int64_t value = ParseInt64(parts[1]).value_or(0);
        if (value == 0)
            continue;
        // A negative amount brings its own minus sign, so only gains get a plus: 50 points become
        // " +50点" and -50 become " -50点".
        const std::string amount = (value > 0 ? " +" : " ") + DescribeAmount(*type, parts[1], value);
        lines += Constant::GetResourceName(*type) +
                 Helper::GetColoredText(amount, value > 0 ? Colors::Green : Colors::Red) + Helper::NewLine;
    }
    return lines;
}

}
