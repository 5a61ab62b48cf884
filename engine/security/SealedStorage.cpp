/*
 * Keeps a map of strings as JSON in one encrypted file, with its key in a second file. `Write`
 * uses the stored key, or makes one when it is missing or has the wrong size, and then replaces
 * the entries. `Read` goes the other way and returns an empty map when a step fails.
 */
#include "engine/security/SealedStorage.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/security/Sodium.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Engine::SealedStorage
{

using Sodium::In;
using Sodium::Out;

namespace
{

constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

Files::Path GetPath(const char* name)
{
    return Files::DataFolder / ".sealed" / name;
}

/// Empty when there is no usable key.
std::string ReadKey()
{
    std::string key = Files::Exists(GetPath("key")) ? Files::Read(GetPath("key")) : "";
    return key.size() == crypto_secretbox_KEYBYTES ? key : "";
}

std::string MakeKey()
{
    const Files::Path path = GetPath("key");
    // A downloaded file may have taken the folder's name.
    Files::Remove(path.parent_path());
    create_directories(path.parent_path());
    // The folder is closed to others before the key is written into it.
    permissions(path.parent_path(), std::filesystem::perms::owner_all);
    std::string key = Sodium::RandomBytes(crypto_secretbox_KEYBYTES);
    Files::Replace(path, key);
    return key;
}

std::string Seal(std::string_view plain, std::string_view key)
{
    // Each sealing needs a fresh nonce, because two texts under the same key and nonce would give
    // each other away. It is stored in front, where `Unseal` finds it.
    std::string sealed = Sodium::RandomBytes(NonceSize);
    sealed.resize(Overhead + plain.size());
    crypto_secretbox_easy(Out(sealed) + NonceSize, In(plain), plain.size(), In(sealed), In(key));
    return sealed;
}

std::string Unseal(std::string_view sealed, std::string_view key)
{
    // Without this check the subtractions below could wrap around. Exactly `Overhead` bytes are
    // valid and hold an empty text.
    if (key.empty() || sealed.size() < Overhead)
        throw Error("The sealed storage is incomplete");
    std::string plain(sealed.size() - Overhead, '\0');
    if (crypto_secretbox_open_easy(Out(plain), In(sealed) + NonceSize, sealed.size() - NonceSize, In(sealed), In(key)))
        throw Error("The sealed storage is damaged");
    return plain;
}

}

Entries Read()
{
    Entries entries;
    if (Files::Exists(GetPath("entries")))
        Log::Guard([&] {
            Sodium::Initialize();
            // The assignment comes last, so an exception on the way leaves the map empty.
            entries = nlohmann::json::parse(Unseal(Files::Read(GetPath("entries")), ReadKey())).get<Entries>();
        });
    return entries;
}

void Write(const Entries& entries)
{
    Sodium::Initialize();
    const std::string key = ReadKey();
    Files::Replace(GetPath("entries"), Seal(nlohmann::json(entries).dump(), key.empty() ? MakeKey() : key));
}

}
