/*
 * Gives its owner a scratch folder that lasts as long as the object does.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vantrel::Testing
{

/// A new empty folder, removed again with all that it holds.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
        // mkdtemp writes the unique name over the six X in place, so the real path is known only
        // after it succeeds.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot create " + name);
        path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        remove_all(path, ignored);
    }

    const std::filesystem::path& GetPath() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}
