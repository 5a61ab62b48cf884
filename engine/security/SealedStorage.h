#pragma once

#include <map>
#include <string>

/// Protected key-value storage: one file, sealed under a key that is made for each installation. Both lie in an
/// owner-only folder inside the data folder, where no plain file name leads.
namespace Vantrel::Engine::SealedStorage
{

using Entries = std::map<std::string, std::string>;

/// What is stored. Storage that is damaged is logged and counts as empty.
Entries Read();

/// Replaces all entries at once. Throws on failure.
void Write(const Entries& entries);

}
