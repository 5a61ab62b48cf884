/*
 * Arguments are parsed into local variables whose defaults are worked out first, and the shared
 * settings and folders change only once the whole line has parsed. Help, a version request or a
 * bad option therefore returns a status with those untouched. After that the settings file is
 * applied, then the broker's address, then the folders.
 */
#include "app/CommandLine.h"

#include "app/BuildInfo.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "host/Config.h"
#include "host/Settings.h"

#include <CLI/CLI.hpp>

namespace Vantrel::App
{

namespace Files = Engine::Files;

namespace
{

/// The programs lie in "bin", beside "package".
Files::Path GetDefaultPackageFolder()
{
    // The link names the running program. The first `parent_path` drops the file name and the
    // second drops "bin", so /opt/game/bin/vantrel gives /opt/game/package.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

std::string ParseBrokerOption(std::string address)
try
{
    return Settings::ParseBrokerAddress(std::move(address));
}
catch (const std::invalid_argument& error)
{
    // `CLI11_PARSE` catches only CLI11's own errors. Any other exception would leave
    // `ApplyCommandLine` instead of becoming an exit status.
    throw CLI::ValidationError(error.what());
}

}

std::optional<int> ApplyCommandLine(const char* name, const char* description, int argc, char** argv)
{
    std::string broker;
    std::string dataFolder = Engine::Device::GetUserDataFolder() + "/vantrel";
    std::string packageFolder = GetDefaultPackageFolder();
    std::string settings;

    CLI::App app(description, name);
    app.set_version_flag("--version", std::string(name) + ' ' + BuildInfo::Version);
    app.add_option("--broker", broker, "The live broker's address, in place of the one in the settings")
        ->type_name("URL")
        ->transform(ParseBrokerOption);
    app.add_option("--data-dir", dataFolder, "Where downloads and the player's own files are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--package-dir", packageFolder, "The packaged folder")->type_name("DIR")->capture_default_str();
    const CLI::Option* const settingsOption =
        app.add_option("--settings", settings, "A JSON file of settings")->type_name("FILE");
    // This macro contains a `return` of the exit status.
    CLI11_PARSE(app, argc, argv);

    // The file goes first, so that an address given by `--broker` wins over it.
    if (*settingsOption)
        Settings::Load(settings);
    if (!broker.empty())
        Config::BrokerServerAddress = broker;
    Files::DataFolder = std::filesystem::absolute(dataFolder);
    Files::PackageFolder = std::filesystem::absolute(packageFolder);
    return std::nullopt;
}

}
