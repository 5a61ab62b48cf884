#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The first `count` names, as many of them as fit into `lines` lines of `perLine`.
std::string JoinSubItems(const std::vector<std::string>& names, int count, int perLine, int lines);

/// The name that fruits and fate items take from a location's great dao; `position` counts from 0.
std::string GetDaDaoStem(int locationId, std::int64_t position);

}
