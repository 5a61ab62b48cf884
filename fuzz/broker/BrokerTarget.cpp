/*
 * Feeds made-up broker answers to the start-up and update code through a web server of its own,
 * then checks which files came of it. `Run` empties the data folder, hands the input's pieces to
 * the server, starts from the first `Info` piece and looks through the folders. The update asks
 * for the other pieces over HTTP, and `Serve` gives each of them out once. Inputs and requests
 * meet in `answers`, which the mutex guards.
 */
#include "engine/files/Files.h"
#include "engine/security/Base64.h"
#include "engine/security/Signing.h"
#include "engine/time/Clock.h"
#include "fuzz/support/Target.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/ads/Ad.h"
#include "host/broker/BrokerJson.h"
#include "host/services/Utility.h"
#include "host/startup/AssetUpdate.h"
#include "host/storage/SignedFiles.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/devserver/broker/AssetStore.h"
#include "tools/devserver/broker/WebServer.h"

#include <sodium.h>

#include <algorithm>

namespace Vantrel::Fuzz
{

namespace
{

using namespace std::chrono_literals;
using namespace Engine;
using Answer = DevServer::WebServer::Answer;

// The kinds of piece: each answers the next request of its sort.
constexpr char Info = 'i';
constexpr char Changes = 'c';
constexpr char Download = 'd';
/// A download whose connection drops before its last byte.
constexpr char BrokenDownload = 'D';

constexpr char Installed[] = "1.2.0";

/// The same in every run, so that a signature in a saved input stays good.
Signing::KeyPair MakeKeys()
{
    // libsodium writes straight into the strings, so they must have their full length first.
    Signing::KeyPair keys{std::string(crypto_sign_PUBLICKEYBYTES, 0), std::string(crypto_sign_SECRETKEYBYTES, 0)};
    const std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(keys.PublicKey.data()),
                             reinterpret_cast<unsigned char*>(keys.SecretKey.data()), seed.data());
    return keys;
}

/// The broker's answers, those of an update over HTTP. No file may be written outside the data folder, and no code
/// inside it without its signature.
class BrokerTarget : public Target
{
public:
    BrokerTarget()
    {
        Game::TrustedKey = keys.PublicKey;
        Files::DataFolder = root / "data";
        Files::PackageFolder = root / "package";
        // The package folder holds version 1.2.0, and `CheckFiles` expects to find this text
        // unchanged.
        Files::Replace(Files::PackageFolder / Config::VersionFile, Installed);
        Config::BrokerServerAddress = server.GetAddress();
    }

    std::vector<Input> MakeSeeds() override
    {
        const Testing::TemporaryFolder offered;
        for (const std::string& name : {Config::DllName, Config::Templates, Config::Fonts})
            Files::Replace(offered / name, Signing::Sign(name, "content", keys.SecretKey));
        Files::Replace(offered / Config::GameData, "content");
        Files::Replace(offered / Config::VersionFile, "1.2.1");
        DevServer::AssetStore store(offered.GetPath());

        const auto offer = [&](const char* version) {
            GameInfo info{.GameServerIP = "127.0.0.1", .AssetConfig = store.GetConfig(), .LogUsers = {"user"}};
            // Only the version differs between offers. The installed one leads `Start` to the
            // sidecars, while the 1.2.1 offers bring pieces for the update's requests.
            info.AssetConfig->Version = version;
            for (const char* network : {"CSJ", "GDT", "ToBid", "ADMOB"})
                info.Ads.push_back({network, "app", "video", 25});
            return Piece{Info, BrokerJson::Write(info)};
        };
        const Piece changes{Changes, BrokerJson::Write(store.GetChanges({}))};
        const std::string download =
            store.GetDownload({Config::DllName, Config::Fonts, Config::GameData, Config::Templates});
        // In the fourth seed the first download stops one byte short, and the next answer holds
        // just the "]" that closes the JSON list, for an update that goes on where it broke off.
        return {
            {offer(Installed)},
            {offer("1.3.0")},
            {offer("1.2.1"), changes, {Download, download}},
            {offer("1.2.1"), changes, {BrokenDownload, download}, {Download, "]"}},
            {offer("1.2.1"),
             {Changes, BrokerJson::Write(AssetResponse{9, {{"notes", "1"}}})},
             {Download, BrokerJson::Write(std::vector<AssetValue>{{"notes", Base64::Encode("text")}})}},
        };
    }

    std::vector<std::string> GetWords() const override
    {
        // Backslashes are doubled so that the JSON parser, not C++, makes the null character and
        // the line break. From the data folder, "../package/version" leads into the package
        // folder.
        return {Installed,
                "1.2.1",
                "1",
                "9.9",
                "1.2.3.4",
                "99999999999.1",
                "-1.-1",
                "..",
                "../evil",
                "../package/version",
                "/",
                "a\\u0000b",
                "a b&r=1#",
                "a\\r\\nb",
                ".draft",
                ".sealed",
                "version",
                "gameData",
                "clientDll",
                "clientDll.v",
                "clientPdb",
                "analytics",
                "AAAA",
                "====",
                "<color=#FF0000>",
                "{0}"};
    }

    void Run(const Input& input) override
    {
        // What an earlier input left on disk must not affect this one.
        remove_all(Files::DataFolder);
        {
            const std::scoped_lock lock(mutex);
            answers = input;
        }
        const auto info = std::ranges::find(input, Info, &Piece::Kind);
        if (info != input.end())
            Attempt([&] { Start(BrokerJson::Parse<GameInfo>(info->Bytes)); });
        // Stands outside `Attempt`, so its exceptions leave `Run`. It also runs when the input has
        // no `Info` piece.
        CheckFiles();
    }

private:
    /// What start-up does with the game information, without the window.
    void Start(const GameInfo& info)
    {
        Config::AdConfigs = info.Ads;
        Ad::Init();
        Ad::GetRandomProvider();
        if (!info.AssetConfig || Utility::IsNewBuildVersion(info.AssetConfig->Version, Installed))
            return;
        if (info.AssetConfig->Version == Installed)
            return AssetUpdate::WriteSidecars(*info.AssetConfig);

        // Each round moves the manual clock on by 1 s but sleeps for only 500 µs, which gives the
        // server time to answer: 10 s on that clock take 10 rounds, or little more than 5 ms.
        for (Routine update = AssetUpdate::Run(*info.AssetConfig); !update.Resume(); clock.Advance(1s))
            std::this_thread::sleep_for(500us);
        Utility::GetByteSize(Game::TotalDownloadLength);
    }

    void CheckFiles() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.GetPath()))
        {
            const std::string name = entry.path().filename();
            // A file right inside the data folder is checked only if its name calls for a
            // signature. A file elsewhere, even in a subfolder of the data folder, must hold the
            // installed version's text.
            if (entry.path().parent_path() == Files::DataFolder)
            {
                if (Game::IsSignedFile(name))
                    Signing::Verify(name, Files::Read(entry.path()), keys.PublicKey);
            }
            else if (!entry.is_directory() && Files::Read(entry.path()) != Installed)
                throw std::logic_error("Written outside the data folder: " + entry.path().string());
        }
    }

    Answer Serve(const std::string& target)
    {
        const std::scoped_lock lock(mutex);
        // A path under /assetsInfo/ takes the first `Changes` piece, and any other path the first
        // piece that is neither that nor `Info`. With no such piece left, the answer is 404.
        const auto piece = std::ranges::find_if(answers, [&](const Piece& answer) {
            return answer.Kind != Info && (answer.Kind == Changes) == target.starts_with("/assetsInfo/");
        });
        if (piece == answers.end())
            return {.Status = 404};
        Answer answer{piece->Bytes};
        if (piece->Kind == BrokenDownload)
            answer.BreakAfter = answer.Body.size() - 1;
        // The body and the kind are read before this, as erasing makes `piece` invalid.
        answers.erase(piece);
        return answer;
    }

    const Signing::KeyPair keys = MakeKeys();
    Testing::TemporaryFolder root;
    ManualClock clock;
    std::mutex mutex;
    Input answers;
    // Last, so that it is built after what `Serve` uses and destroyed before it.
    DevServer::WebServer server{0, [this](const std::string& target) { return Serve(target); }};
};

}

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<BrokerTarget>();
}

}
