#pragma once

#include <string>
#include <string_view>

// The files that hold code: the client logic, its symbols and the two bundles. Main thread only.
namespace Vantrel::Game
{

/// The public key that they must be signed with. The program sets it to its built-in key before anything else.
inline std::string TrustedKey;

/// Whether the file must carry a signature.
bool IsSignedFile(const std::string& fileName);

/// The verified content of a signed file, from the data folder or else the packaged folder. Throws when it is missing
/// or damaged, after `DiscardDownload`.
std::string ReadSignedFile(const std::string& fileName);

/// Starts reading and verifying a signed file in the background, for the next `ReadSignedFile` of that name.
void PrefetchSignedFile(const std::string& fileName);

/// Drops what was prefetched of a file that is about to change.
void ForgetPrefetchedFile(const std::string& fileName);

/// Removes a downloaded file that turned out to be unusable, with its sidecar and the installed version, so that the
/// next start fetches it again. Does nothing when the file is not downloaded; a failure is logged.
void DiscardDownload(const std::string& fileName);

}
