/*
 * Owns the one table instance and fills it by decrypting, parsing and then extending the
 * downloaded text.
 */
#include "data/tables/GameData.h"

#include "data/helper/Packing.h"
#include "data/json/JsonMapping.h"

namespace Vantrel::Data
{

// Instantiated here so that other sources can link to the mapping of this large type.
template GameData FromJson<GameData>(std::string_view);
template std::string ToJson<GameData>(const GameData&);

GameData GameData::Instance;

void GameData::Load(std::string_view packedText)
{
    // Decrypting and parsing finish before the assignment, so an exception in either leaves the
    // old tables in place.
    Instance = FromJson<GameData>(Helper::DecryptString(packedText));
    Instance.LoadMoreData();
}

void GameData::LoadMoreData()
{
    // Appending keeps the indexes of the downloaded colours: after 5 of them, the first built-in
    // one has index 5.
    Colors.insert(Colors.end(), {"#FAFAFA", "#66FF66", "#00CCFF", "#CC66FF", "#FF7F00", "#FF0000"});
    Colors.insert(Colors.end(), 4, "#FFD400");
}

}
