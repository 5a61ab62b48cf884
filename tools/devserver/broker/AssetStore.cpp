/*
 * Offers the files of a folder as assets: lists them with ids, works out which ones a client lacks
 * and packs the requested ones into one JSON text. Both `GetChanges` and `GetDownload` start from
 * `GetConfig`, which reads the folder anew, so a changed file counts from the next request on.
 * Only the ids outlive a call.
 */
#include "tools/devserver/broker/AssetStore.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/security/Base64.h"
#include "engine/security/Signing.h"
#include "host/Config.h"
#include "host/broker/BrokerJson.h"

#include <algorithm>

namespace Vantrel::DevServer
{

using namespace Engine;

AssetConfig AssetStore::GetConfig()
{
    AssetConfig config{.Version = Files::Read(folder / Config::VersionFile)};
    for (const auto& file : std::filesystem::directory_iterator(folder))
    {
        const std::string name = file.path().filename();
        if (file.is_regular_file() && name != Config::VersionFile && !name.starts_with('.'))
            config.Assets.push_back({name, GetId(file)});
    }
    // The directory comes in no particular order.
    std::ranges::sort(config.Assets, {}, &AssetItem::Name);
    return config;
}

AssetResponse AssetStore::GetChanges(const std::vector<AssetItem>& installed)
{
    AssetResponse changes;
    std::vector<AssetValue> outline;
    std::uintmax_t encodedSize = 0;
    for (const AssetItem& asset : GetConfig().Assets)
    {
        const auto local = std::ranges::find(installed, asset.Name, &AssetItem::Name);
        if (local != installed.end() && local->Id == asset.Id)
            continue;
        changes.Assets.push_back(asset);
        outline.push_back({.Name = asset.Name});
        // Base64 writes four characters for every three bytes begun, so 10 bytes take (10 + 2) / 3
        // * 4 = 16. Added to the JSON with empty values, this gives the download's length without
        // encoding anything.
        encodedSize += (file_size(folder / asset.Name) + 2) / 3 * 4;
    }
    if (!outline.empty())
        changes.Length = static_cast<int>(BrokerJson::Write(outline).size() + encodedSize);
    return changes;
}

std::string AssetStore::GetDownload(const std::vector<std::string>& names)
{
    const std::vector<AssetItem> assets = GetConfig().Assets;
    std::vector<AssetValue> values;
    for (const std::string& name : names)
    {
        // Only listed names are read, so one with a path in it, such as "../x", is refused.
        if (std::ranges::find(assets, name, &AssetItem::Name) == assets.end())
            throw Error("There is no asset " + name);
        values.push_back({name, Base64::Encode(Files::Read(folder / name))});
    }
    return BrokerJson::Write(values);
}

std::string AssetStore::GetId(const std::filesystem::directory_entry& file)
{
    // A multiple of three, so the id is 24 Base64 characters without padding.
    constexpr std::size_t IdBytes = 18;
    const std::scoped_lock lock(mutex);
    KnownId& known = ids[file.path()];
    // An empty id marks a new entry. Otherwise the file is read and hashed again only when its
    // write time differs from the stored one.
    if (const auto written = file.last_write_time(); known.Id.empty() || known.Written != written)
        known = {written, Base64::Encode(Signing::Hash({}, Files::Read(file.path())).substr(0, IdBytes))};
    return known.Id;
}

}
