#pragma once

#include "tools/devserver/broker/AssetStore.h"
#include "tools/devserver/broker/WebServer.h"

namespace Vantrel::DevServer
{

/// The broker's four requests over a package folder. It serves from its construction to its destruction.
class Broker
{
public:
    struct Options
    {
        std::filesystem::path PackageFolder;
        /// 0 lets the system pick one.
        int Port = 0;
        /// What clients are told. The assets come from the package folder.
        GameInfo Info = {.GameServerIP = "127.0.0.1", .GameServerPort = 12121};
        /// Gets each line of the clients' remote log, on one of the broker's threads.
        std::function<void(const std::string& message)> OnLog;
    };

    /// Throws when the folder is not a package or the port is taken.
    explicit Broker(Options options);

    /// What a client takes as its broker address.
    const std::string& GetAddress() const { return server.GetAddress(); }

private:
    WebServer::Answer Serve(const std::string& target);
    std::string GetInfo();
    std::string GetAssetsInfo(const std::string& query);
    std::string GetAssets(const std::string& query);

    const Options options;
    AssetStore assets;
    WebServer server;
};

}
