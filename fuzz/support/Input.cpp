/*
 * Turns a fuzzer's flat file into pieces and back, splitting at the separator and taking the first
 * byte of each part as its kind.
 */
#include "fuzz/support/Input.h"

#include <algorithm>
#include <string_view>

namespace Vantrel::Fuzz
{

namespace
{

constexpr std::string_view Separator = "\n~~\n";

}

Input ReadInput(std::span<const std::uint8_t> file)
{
    Input input;
    for (std::string_view rest(reinterpret_cast<const char*>(file.data()), file.size()); !rest.empty();)
    {
        const std::string_view piece = rest.substr(0, rest.find(Separator));
        // Two separators in a row leave a part without even a kind, which is dropped.
        if (!piece.empty())
            input.push_back({piece.front(), std::string(piece.substr(1))});
        // The last part has no separator behind it, hence the minimum.
        rest.remove_prefix(std::min(rest.size(), piece.size() + Separator.size()));
    }
    return input;
}

std::string WriteInput(const Input& input)
{
    std::string file;
    for (const auto& [kind, bytes] : input)
        file.append(file.empty() ? "" : Separator).append(1, kind).append(bytes);
    return file;
}

}
