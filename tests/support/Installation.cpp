/*
 * Gives a test its own copies of the prebuilt packages, which it may change freely, and signs
 * content with the build's keys.
 */
#include "tests/support/Installation.h"

#include "engine/files/Files.h"
#include "engine/security/Base64.h"
#include "engine/security/Signing.h"

namespace Vantrel::Testing
{

using namespace Engine;

Installation::Installation()
{
    create_directory(Data);
    // Without the recursive option, `copy` takes the files directly in the folder and leaves out
    // its subfolders.
    std::filesystem::copy(TEST_PACKAGES "/first", Package);
    std::filesystem::copy(TEST_PACKAGES "/second", Offered);
}

// Subfolders are skipped, and the map orders the files by name, so two folders can be compared
// directly.
std::map<std::string, std::string> Installation::ReadFolder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename()] = Files::Read(entry.path());
    return files;
}

std::string Installation::ReadBuilt(const std::string& name)
{
    return Files::Read(TEST_PACKAGES "/" + name);
}

std::string Installation::Sign(std::string_view name, std::string content)
{
    // The key files hold Base64 text, which is decoded before use.
    return Signing::Sign(name, std::move(content), Base64::Decode(Files::Read(KEY_FOLDER "/secret.key")));
}

std::string Installation::GetPublicKey()
{
    return Base64::Decode(Files::Read(KEY_FOLDER "/public.key"));
}

}
