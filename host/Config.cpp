/*
 * Builds the broker's request addresses anew on each call, so that a change of
 * `BrokerServerAddress` applies from the next request on; callers append the value behind the last
 * "=".
 */
#include "host/Config.h"

#include <fmt/core.h>

namespace Vantrel::Config
{

std::string InfoAddress()
{
    return fmt::format("{}/info/{}", BrokerServerAddress, Platform);
}

std::string AssetsInfoAddress()
{
    return fmt::format("{}/assetsInfo/{}?info=", BrokerServerAddress, Platform);
}

std::string AssetsAddress()
{
    return fmt::format("{}/assets/{}?info=", BrokerServerAddress, Platform);
}

std::string LogAddress()
{
    return fmt::format("{}/log?message=", BrokerServerAddress);
}

}
