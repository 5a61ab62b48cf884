/*
 * Reads the sample game data from the paths in `GAME_DATA_FILE` and `GAME_DATA_JSON`, and loads
 * the packed form into the global tables.
 */
#include "tests/support/SampleGameData.h"

#include "data/core/Error.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <fstream>
#include <sstream>

namespace Vantrel::Testing
{
namespace
{

std::string ReadFile(const std::string& path)
{
    std::ostringstream content;
    // Inserting no characters sets the stream's fail bit, so an empty file throws just as a
    // missing one does.
    if (!(content << std::ifstream(path, std::ios::binary).rdbuf()))
        throw Data::Error("Cannot read " + path);
    return content.str();
}

}

std::string ReadPackedSampleGameData()
{
    return ReadFile(GAME_DATA_FILE);
}

std::string ReadSampleGameDataJson()
{
    return ReadFile(GAME_DATA_JSON);
}

void LoadSampleGameData()
{
    Data::GameData::Load(ReadPackedSampleGameData());
    Data::Colors::Load();
}

}
