#pragma once

#include <filesystem>

namespace Vantrel::Testing
{

/// Something that the build made, such as "bin/vantrel" or "package".
std::filesystem::path GetBuilt(const std::filesystem::path& name);

}
