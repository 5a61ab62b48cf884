#pragma once

#include "host/ads/IAdProvider.h"
#include "host/broker/Records.h"

#include <memory>

namespace Vantrel
{

/// The provider for an entry of the broker's ad list: "CSJ", "GDT", "ToBid" or "ADMOB". Null for any other name.
std::unique_ptr<IAdProvider> CreateAdProvider(const AdConfig& config);

}
