/*
 * Turns the target of a request into an answer. `Serve` picks the request by its prefix, undoes
 * the percent-encoding of the rest and hands it to the matching method, which works on the asset
 * store. Nothing is caught here: an exception goes up to the web server, which answers with its
 * text and status 400.
 */
#include "tools/devserver/broker/Broker.h"

#include "engine/core/Error.h"
#include "engine/security/Base64.h"
#include "host/Config.h"
#include "host/broker/BrokerJson.h"

#include <sstream>

namespace Vantrel::DevServer
{

// The parameter is moved from, so the later initialisers read the member. The server is declared
// last: it starts once the store exists and has stopped before the store goes.
Broker::Broker(Options options)
    : options(std::move(options)), assets(this->options.PackageFolder),
      server(this->options.Port, [this](const std::string& target) { return Serve(target); })
{
    // Finds a wrong folder at once, and spares the first client the wait for the ids.
    assets.GetConfig();
}

WebServer::Answer Broker::Serve(const std::string& target)
{
    // The clients escape nothing in the asset requests, so a "+" is a plus and the usual query rules do not apply.
    std::string query;
    // Besides answering, a match fills `query` for the branch that follows.
    const auto asksFor = [&](const std::string& prefix) {
        if (!target.starts_with(prefix))
            return false;
        query = WebServer::Unescape(target.substr(prefix.size()));
        return true;
    };

    if (target == "/info/" + Config::Platform)
        return {GetInfo()};
    if (asksFor("/assetsInfo/" + Config::Platform + "?info="))
        return {GetAssetsInfo(query)};
    if (asksFor("/assets/" + Config::Platform + "?info="))
        return {GetAssets(query)};
    if (!asksFor("/log?message="))
        return {.Body = "There is no such request", .Status = 404};
    if (options.OnLog)
        options.OnLog(query);
    return {};
}

std::string Broker::GetInfo()
{
    // A copy, since requests on several threads share the options. Its version is overwritten with
    // that of the folder.
    GameInfo info = options.Info;
    info.GameVersion = info.AssetConfig.emplace(assets.GetConfig()).Version;
    return BrokerJson::Write(info);
}

std::string Broker::GetAssetsInfo(const std::string& query)
{
    const auto installed = BrokerJson::Parse<std::vector<AssetItem>>(Engine::Base64::Decode(query));
    return BrokerJson::Write(assets.GetChanges(installed));
}

std::string Broker::GetAssets(const std::string& query)
{
    constexpr std::string_view ResumeKey = "&r=";
    // "a.png|b.png&r=100" asks for two assets without the first 100 bytes of the answer. Without
    // the key, everything is names and nothing is skipped.
    const std::size_t namesEnd = query.rfind(ResumeKey);
    const std::size_t received =
        namesEnd == std::string::npos ? 0 : std::stoull(query.substr(namesEnd + ResumeKey.size()));

    std::vector<std::string> names;
    std::istringstream list(query.substr(0, namesEnd));
    for (std::string name; std::getline(list, name, '|');)
        names.push_back(name);

    std::string download = assets.GetDownload(names);
    // The offset counts into the whole answer, built anew here, so a client must repeat the same
    // names in the same order. An offset equal to the length gives an empty answer.
    if (received > download.size())
        throw Engine::Error("The download is not that long");
    download.erase(0, received);
    return download;
}

}
