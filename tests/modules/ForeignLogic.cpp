// Client logic that was built for another version of the host's interface. None of it may run.

#include <cstdlib>

extern "C" [[gnu::constructor]] void VantrelHotfixInterface0()
{
    std::abort();
}
