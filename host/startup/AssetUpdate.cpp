/*
 * Compares the installed assets with the broker's list, fetches what differs and writes it to the
 * data folder. `Run` works in two phases: `DownloadChanges` gathers and checks everything in
 * memory, and only then does `Install` write the files, with the version last. An error in the
 * first phase therefore leaves the data folder as it was, and an interruption in the second leaves
 * the old version on record.
 */
#include "host/startup/AssetUpdate.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/security/Base64.h"
#include "engine/security/Signing.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/broker/BrokerJson.h"
#include "host/startup/StartupFailure.h"
#include "host/storage/GameFiles.h"
#include "host/storage/SignedFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Vantrel::AssetUpdate
{

using namespace Engine;

namespace
{

// The first request counts too, so at most ten retries follow it.
constexpr int MaxAttempts = 11;
constexpr std::chrono::seconds RetryPause(1);
constexpr int MaxDownloadSize = 256 << 20;

enum class Retry
{
    FromTheStart,
    /// The address takes the count of bytes received, and the progress is shown.
    Resuming,
};

struct Download
{
    AssetItem Asset;
    std::string Bytes;
};

/// Fills `answer`, trying again after each network error.
Routine Fetch(std::string address, Retry retry, std::string& answer)
{
    const bool resumes = retry == Retry::Resuming;
    for (int attempt = 1;; ++attempt)
    {
        // The limit shrinks by what has already arrived, so all resumed attempts together stay
        // within it. After 1000 bytes the next address ends in "&r=1000".
        Http::Request request(resumes ? fmt::format("{}&r={}", address, answer.size()) : address,
                              {.MaxBytes = MaxDownloadSize - answer.size()});
        co_await Until([&] {
            // Asked before the byte count is read, so that the count shown in the last pass is
            // that of the finished request.
            const bool isDone = request.IsDone();
            if (resumes)
                Game::DownloadedLength = static_cast<int>(answer.size() + request.GetDownloadedBytes());
            return isDone;
        });

        Http::Response response = request.TakeResponse();
        // A failed attempt may have delivered bytes as well. When resuming they are kept, and the
        // next request continues after them.
        answer = std::move(answer) + std::move(response.Body);
        if (response.Outcome == Http::Outcome::Success)
        {
            // Without a length, a connection that closes early can pass for a success, so the text
            // itself is checked and a cut-off one is handled like a network error.
            if (response.HasLength || !BrokerJson::IsCutOff(answer))
                co_return;
            response = {.Outcome = Http::Outcome::NetworkError, .Error = "The answer broke off"};
        }
        if (!resumes)
            answer.clear();
        if (response.Outcome == Http::Outcome::NetworkError)
            co_await Pause(RetryPause);
        // Any other kind of failure is not retried, while a network error is thrown only at the
        // eleventh attempt.
        if (response.Outcome != Http::Outcome::NetworkError || attempt == MaxAttempts)
            throw Error("An asset request failed: " + response.Error);
    }
}

std::string ReadId(const std::string& name)
{
    // A name that is not plain would throw on reading, so it gets an empty id, as does an asset
    // with no readable sidecar.
    return Files::IsPlainName(name) ? Game::ReadFileString(Game::GetSidecarName(name), false) : "";
}

std::string DescribeInstalled(std::vector<AssetItem> assets)
{
    // The parameter is a copy, so the caller's list keeps the broker's ids while this one takes
    // the installed ones.
    for (AssetItem& asset : assets)
        asset.Id = ReadId(asset.Name);
    return Base64::Encode(BrokerJson::Write(assets));
}

std::string JoinNames(const std::vector<AssetItem>& assets)
{
    std::string names;
    for (const AssetItem& asset : assets)
        names += (&asset == assets.data() ? "" : "|") + Http::EscapeUnsendable(asset.Name);
    return names;
}

/// The files of a download that may be written. Throws unless it holds what was asked for, properly signed.
std::vector<Download> Unpack(std::vector<AssetValue> values, const std::vector<AssetItem>& wanted)
{
    for (const AssetItem& asset : wanted)
        if (Files::IsPlainName(asset.Name) && std::ranges::find(values, asset.Name, &AssetValue::Name) == values.end())
            throw Error("The download lacks " + asset.Name);

    std::vector<Download> downloads;
    for (AssetValue& value : values)
    {
        const auto asset = std::ranges::find(wanted, value.Name, &AssetItem::Name);
        if (asset == wanted.end())
            throw Error("Nobody asked for " + value.Name);
        if (!Files::IsPlainName(value.Name))
            continue;
        // Taking the text out of `value` frees it once it is decoded, so that the whole download
        // is not held in both forms.
        downloads.push_back({*asset, Base64::Decode(std::exchange(value.Value, {}))});
        // The result is dropped on purpose: the bytes are written in full, so that
        // `ReadSignedFile` can verify them again.
        if (Game::IsSignedFile(value.Name))
            Signing::Verify(value.Name, downloads.back().Bytes, Game::TrustedKey);
    }
    return downloads;
}

Routine DownloadChanges(const AssetConfig& content, std::vector<Download>& downloads)
{
    std::string answer;
    co_await Fetch(Config::AssetsInfoAddress() + DescribeInstalled(content.Assets), Retry::FromTheStart, answer);
    const auto changes = BrokerJson::Parse<AssetResponse>(std::exchange(answer, {}));
    Game::TotalDownloadLength = changes.Length;
    // With no changes `downloads` stays empty, and `Install` then writes only the version.
    if (changes.Length == 0)
        co_return;
    if (changes.Length > MaxDownloadSize)
        throw Error("The download is too large");

    co_await Fetch(Config::AssetsAddress() + JoinNames(changes.Assets), Retry::Resuming, answer);
    auto values = BrokerJson::Parse<std::vector<AssetValue>>(std::exchange(answer, {}));
    downloads = Unpack(std::move(values), changes.Assets);
}

void Install(const std::vector<Download>& downloads, const std::string& version)
{
    for (const auto& [asset, bytes] : downloads)
    {
        // A prefetched result may come from the file that is about to be replaced, and must not be
        // served after it.
        Game::ForgetPrefetchedFile(asset.Name);
        // A broker may list the version among its assets, but it must not be written before the others.
        if (asset.Name == Config::VersionFile)
            Game::WriteFile(Game::GetSidecarName(asset.Name), asset.Id);
        else
            Game::WriteFile(asset.Name, bytes, asset.Id);
    }
    // Also when nothing was left to download: the last update may have been cut off just before this write.
    Game::WriteFile(Config::VersionFile, version);
    Game::Version = version;
}

}

Routine Run(AssetConfig content)
{
    std::vector<Download> downloads;
    try
    {
        co_await DownloadChanges(content, downloads);
    }
    catch (const std::exception& error)
    {
        throw StartupFailure(StartupFailure::UpdateFailed, error.what());
    }
    StartupFailure::Blame(StartupFailure::CannotWrite, [&] { Install(downloads, content.Version); });
}

void WriteSidecars(const AssetConfig& content)
{
    StartupFailure::Blame(StartupFailure::CannotWrite, [&] {
        for (const auto& [name, id] : content.Assets)
        {
            // This runs at every start, and a write waits for the disk.
            const std::string sidecar = Game::GetSidecarName(name);
            // The existence check is needed beside the comparison: a packaged sidecar or an empty
            // id would match even when the data folder has no sidecar.
            if (Files::IsPlainName(name) && (!Game::IsDownloaded(sidecar) || ReadId(name) != id))
                Game::WriteFile(sidecar, id);
        }
    });
}

}
