#pragma once

#include <string>

namespace Vantrel::Client::UI
{

/// Such as "三阶命魂", in the colour of the dao fruits of that quality, or of the best ones when there are none.
std::string GetGradeName(int quality, std::string_view noun);

}
