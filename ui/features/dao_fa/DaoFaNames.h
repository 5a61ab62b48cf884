#pragma once

#include "data/player/practice/DaoFaItem.h"

#include <string>

/// What the technique and holy-word screens call a technique.
namespace Vantrel::Client::UI::DaoFaNames
{

/// Such as "庚金剑气【五阶】", in the colour of its stage.
std::string GetName(const Data::DaoFaItem& technique);

/// The effect of a hindering or supporting technique; empty for the other kinds.
std::string GetStatusName(const Data::DaoFaItem& technique);

}
