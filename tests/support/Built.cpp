/*
 * Joins a name to the build folder, which is fixed at compile time.
 */
#include "tests/support/Built.h"

namespace Vantrel::Testing
{

std::filesystem::path GetBuilt(const std::filesystem::path& name)
{
    return BUILD_FOLDER / name;
}

}
