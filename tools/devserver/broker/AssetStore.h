#pragma once

#include "host/broker/Records.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Vantrel::DevServer
{

/// The content that the broker offers: the files of a package folder as they are now. Any thread may ask.
class AssetStore
{
public:
    explicit AssetStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The folder's version, and its other files in the order of their names. An id follows from the content.
    AssetConfig GetConfig();

    /// The assets that a client with these ids lacks.
    AssetResponse GetChanges(const std::vector<AssetItem>& installed);

    /// The whole answer to a download of these assets. Throws for a name that is not one.
    std::string GetDownload(const std::vector<std::string>& names);

private:
    struct KnownId
    {
        std::filesystem::file_time_type Written;
        std::string Id;
    };

    std::string GetId(const std::filesystem::directory_entry& file);

    const std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::filesystem::path, KnownId> ids;
};

}
