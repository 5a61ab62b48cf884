#pragma once

#include <string>

/// The named colour codes, empty until `Load`.
namespace Vantrel::Data::Colors
{

extern std::string White;
extern std::string Green;
extern std::string Blue;
extern std::string Purple;
extern std::string Orange;
extern std::string Red;
extern std::string Gold;

/// Sets them to the first seven colours of the loaded game data.
void Load();

}
