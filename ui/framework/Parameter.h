#pragma once

#include "ui/framework/Ref.h"

#include <any>
#include <string>

namespace Vantrel::Client::UI
{

/// One entry of a screen's parameter bag. A shared item and a row of the game data are kept as a `Ref<const T>`, any
/// text as a `std::string`, and all else as a copy.
struct Parameter
{
    template <typename T>
    Parameter(std::string_view key, const T& value) : Key(key), Value(Box(value))
    {}

    std::string Key;
    std::any Value;

private:
    template <typename T>
    static std::any Box(const T& value)
    {
        if constexpr (requires { value.use_count(); })
            return Ref<const typename T::element_type>(value);
        else if constexpr (std::derived_from<T, Data::BaseData>)
            return Ref<const T>(value);
        else if constexpr (std::convertible_to<T, std::string_view>)
            return std::string(value);
        else
            return value;
    }
};

using Bag = std::initializer_list<Parameter>;

}
