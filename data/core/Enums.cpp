#include "data/core/Enums.h"

#include "data/core/Text.h"

#include <span>

namespace Vantrel::Data
{
namespace
{

// By value, from 1.
constexpr std::string_view FeatureNames[] = {
    "LianDan", "LianQi", "ZiZhi",   "Body",  "Soul",  "GongFa",     "BenMing", "ZhenFa", "FuZhou", "KuiLei",
    "ChongWu", "LiLian", "ZongMen", "DaoTu", "DaoLv", "ZhuanSheng", "17",      "18",     "LunHui", "MingGe"};
constexpr std::string_view BuffNames[] = {"Exp", "DaoXin", "XianYuan", "Time", "WuXing", "DaoYin"};
constexpr std::string_view ResourceNames[] = {"Exp",       "DaoXin",  "XianYuan", "DaoHang", "ShiDaoJiFen",
                                              "DunWuDian", "DaoYin",  "QianNeng", "QiLing",  "QiangHuaShi",
                                              "ChuDao",    "JieYuan", "GongDe"};

std::string GetName(std::span<const std::string_view> names, int value)
{
    if (value < 1 || value > std::ssize(names))
        return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value) - 1]);
}

}

std::string ToString(FeatureType type)
{
    return GetName(FeatureNames, static_cast<int>(type));
}

std::string ToString(BuffType type)
{
    return GetName(BuffNames, static_cast<int>(type));
}

std::string ToString(ResourceType type)
{
    return GetName(ResourceNames, static_cast<int>(type));
}

std::optional<ResourceType> ParseResourceType(std::string_view text)
{
    const std::string name = Trim(text);
    for (int index = 0; index < std::ssize(ResourceNames); ++index)
        if (ResourceNames[index] == name)
            return static_cast<ResourceType>(index + 1);
    if (const auto number = ParseInt(name))
        return static_cast<ResourceType>(*number);
    return std::nullopt;
}

}
