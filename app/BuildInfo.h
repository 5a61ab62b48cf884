#pragma once

/// What the build writes into the program.
namespace Vantrel::App::BuildInfo
{

extern const char* const Version;

/// In Base64: the key that the client logic and the bundles must be signed with.
extern const char* const PublicKey;

}
