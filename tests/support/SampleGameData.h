#pragma once

#include <string>

namespace Vantrel::Testing
{

/// The sample game data as the build packed it.
std::string ReadPackedSampleGameData();

/// The JSON that the build packed.
std::string ReadSampleGameDataJson();

/// Loads the sample game data into `GameData::Instance` and sets `Colors`, unless tables are loaded already.
void LoadSampleGameData();

}
