#pragma once

#include "tests/support/TemporaryFolder.h"

#include <map>
#include <string_view>

namespace Vantrel::Testing
{

/// The folders of a player who has installed the first edition of the test logic (version 1.2.0), and the folder from
/// which a broker offers the second (1.2.1). Each is the test's own copy.
class Installation
{
public:
    Installation();

    /// The bytes of each file in a folder, by name.
    static std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder);

    /// A file that the build made in tests/modules.
    static std::string ReadBuilt(const std::string& name);

    /// Signs with the build's key pair, whose public key is `GetPublicKey`.
    static std::string Sign(std::string_view name, std::string content);
    static std::string GetPublicKey();

    TemporaryFolder Root;
    std::filesystem::path Data = Root / "data";
    std::filesystem::path Package = Root / "package";
    std::filesystem::path Offered = Root / "offered";
};

}
