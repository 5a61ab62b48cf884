#pragma once

#include <string>

namespace Vantrel::Testing
{

/// The sample game data as the build packed it.
std::string ReadPackedSampleGameData();

/// The JSON that the build packed.
std::string ReadSampleGameDataJson();

/// Loads the sample game data into `GameData::Instance` in place of whatever tables an earlier test left there, and
/// sets `Colors`.
void LoadSampleGameData();

}
