#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace Vantrel::DevServer
{

/// Answers GET requests on the loopback address, on threads of its own, for as long as it lives.
class WebServer
{
public:
    struct Answer
    {
        std::string Body;
        int Status = 200;
        /// Drops the connection after this many bytes of the body, as a bad network would.
        std::optional<std::size_t> BreakAfter;
        /// Without a length, only the closing of the connection ends the body.
        bool HasLength = true;
        /// Falls silent for `Pause` after every so many bytes of the body, as a slow network does, or with a long pause
        /// one that stalls. The connection stays open meanwhile.
        std::optional<std::size_t> PauseEvery;
        std::chrono::milliseconds Pause{};
    };

    /// Gets the path and the query exactly as they were sent. An exception is answered with status 400.
    using Handler = std::function<Answer(const std::string& target)>;

    /// Port 0 lets the system pick one. Throws when the port is taken. Destroying it cuts every pause short.
    WebServer(int port, Handler handler);
    ~WebServer();

    /// "http://127.0.0.1:" and the port.
    const std::string& GetAddress() const { return address; }

    /// Undoes percent-encoding.
    static std::string Unescape(const std::string& text);

private:
    std::stop_source stopping;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread listener;
};

}
