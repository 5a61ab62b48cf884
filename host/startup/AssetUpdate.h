#pragma once

#include "engine/core/Routine.h"
#include "host/broker/Records.h"

/// Brings the data folder up to the broker's content. Whatever goes wrong is thrown as a `StartupFailure`.
namespace Vantrel::AssetUpdate
{

/// Asks which assets differ, downloads and installs them, and then records the new version. Nothing is written unless
/// the whole download is sound, and an update that is cut off is completed by the next one.
Engine::Routine Run(AssetConfig content);

/// For an installation that has the broker's version already: records the broker's ids as those of its files.
void WriteSidecars(const AssetConfig& content);

}
