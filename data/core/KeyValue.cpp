/*
 * Writes pairs as text; a buff shows its type's name and its amount with two decimals, uncoloured
 * and without a unit suffix.
 */
#include "data/core/KeyValue.h"

#include <fmt/core.h>

namespace Vantrel::Data
{

std::string ToString(const KVIntInt& pair)
{
    return fmt::format("{}, {}", pair.Key, pair.Value);
}

std::string ToString(const KVIntString& pair)
{
    return fmt::format("{}, {}", pair.Key, pair.Value);
}

std::string ToString(const KVBuffTypeNumber& pair)
{
    return fmt::format("{}, {}", ToString(pair.Key), pair.Value.ToUnitString({}, {}, 2));
}

}
