#pragma once

#include <string>
#include <string_view>

/// Signed files. One is its content followed by 64 bytes: the Ed25519 signature of the BLAKE2b-512 hash of the file's
/// name, a zero byte and the content. Keys are raw bytes.
namespace Vantrel::Engine::Signing
{

struct KeyPair
{
    std::string PublicKey;
    std::string SecretKey;
};

KeyPair MakeKeyPair();

/// The hash that is signed.
std::string Hash(std::string_view name, std::string_view content);

/// The signed file `name` with this content. Throws for a key of the wrong length.
std::string Sign(std::string_view name, std::string content, std::string_view secretKey);

/// The content of `file`, as a view of it. Throws unless the key's owner signed it under this name.
std::string_view Verify(std::string_view name, std::string_view file, std::string_view publicKey);

}
