#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Fuzz
{

/// One thing that comes from outside: a message, a record, an answer. What a kind means is up to the target.
struct Piece
{
    char Kind = 0;
    std::string Bytes;
};

/// In a file, each piece is its kind and its bytes, with a line "~~" between two pieces. Any bytes read as an input.
using Input = std::vector<Piece>;

Input ReadInput(std::span<const std::uint8_t> file);
std::string WriteInput(const Input& input);

}
