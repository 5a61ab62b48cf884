/*
 * Signs and checks named content with libsodium. `Sign` and `Verify` both go through `Hash`, which
 * also initialises the library for them, and because the name is hashed too, a file signed under
 * one name fails under another.
 */
#include "engine/security/Signing.h"

#include "engine/security/Sodium.h"

namespace Vantrel::Engine::Signing
{

using Sodium::In;
using Sodium::Out;

std::string Hash(std::string_view name, std::string_view content)
{
    Sodium::Initialize();
    std::string hash(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, hash.size());
    // The zero byte keeps name and content apart: otherwise "ab" with "c" would hash like "a" with
    // "bc". Its length is given because a view of "\0" alone would be empty.
    for (const std::string_view piece : {name, std::string_view("\0", 1), content})
        crypto_generichash_update(&state, In(piece), piece.size());
    crypto_generichash_final(&state, Out(hash), hash.size());
    return hash;
}

KeyPair MakeKeyPair()
{
    Sodium::Initialize();
    KeyPair keys{std::string(crypto_sign_PUBLICKEYBYTES, '\0'), std::string(crypto_sign_SECRETKEYBYTES, '\0')};
    crypto_sign_keypair(Out(keys.PublicKey), Out(keys.SecretKey));
    return keys;
}

std::string Sign(std::string_view name, std::string content, std::string_view secretKey)
{
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        throw Error("That is not a secret key");
    const std::string hash = Hash(name, content);
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(Out(signature), nullptr, In(hash), hash.size(), In(secretKey));
    content += signature;
    return content;
}

std::string_view Verify(std::string_view name, std::string_view file, std::string_view publicKey)
{
    // The library takes a bare pointer, so a shorter key would be read past its end.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        throw Error("That is not a public key");
    if (file.size() < crypto_sign_BYTES)
        throw Error(std::string(name) + " is missing or has no signature");
    // A view into `file`, so the result is valid only as long as the caller's bytes are. A file of
    // just a signature has empty content.
    const std::string_view content = file.substr(0, file.size() - crypto_sign_BYTES);
    const std::string hash = Hash(name, content);
    if (crypto_sign_verify_detached(In(file) + content.size(), In(hash), hash.size(), In(publicKey)) != 0)
        throw Error(std::string(name) + " fails its signature");
    return content;
}

}
