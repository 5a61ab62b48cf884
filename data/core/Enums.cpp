/*
 * Turns enumeration values into their names and resource names back into values, using the names
 * that the compiler knows.
 */
#include "data/core/Enums.h"

#include "data/core/EnumName.h"
#include "data/core/Text.h"

namespace Vantrel::Data
{

namespace
{

// Bounds both the naming and the parsing, so it must stay the highest member.
constexpr int LastResource = static_cast<int>(ResourceType::GongDe);

}

std::string ToString(FeatureType type)
{
    // The gap at 17 and 18 has no names, so 17 gives "17".
    return GetEnumName<static_cast<int>(FeatureType::MingGe)>(type);
}

std::string ToString(BuffType type)
{
    return GetEnumName<static_cast<int>(BuffType::DaoYin)>(type);
}

std::string ToString(ResourceType type)
{
    return GetEnumName<LastResource>(type);
}

std::optional<ResourceType> ParseResourceType(std::string_view text)
{
    // A number is taken without a range check, so the result may be no member.
    if (const auto number = ParseInt(text))
        return static_cast<ResourceType>(*number);
    const std::string name = Trim(text);
    for (int value = 1; value <= LastResource; ++value)
        if (const auto type = static_cast<ResourceType>(value); ToString(type) == name)
            return type;
    return std::nullopt;
}

}
