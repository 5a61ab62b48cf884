#include "tools/devserver/broker/WebServer.h"

#include "engine/core/Error.h"

#include <fmt/core.h>
#include <httplib.h>

namespace Vantrel::DevServer
{

namespace
{

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* ContentType = "text/plain; charset=utf-8";

void Send(WebServer::Answer answer, httplib::Response& response)
{
    response.status = answer.Status;
    const std::size_t size = answer.Body.size();
    if (size == 0)
        return;
    const std::size_t sent = std::min(size, answer.BreakAfter.value_or(size));
    const auto body = std::make_shared<std::string>(std::move(answer.Body));
    if (!answer.HasLength)
        return response.set_content_provider(ContentType, [body, sent](auto, httplib::DataSink& sink) {
            sink.write(body->data(), sent);
            sink.done();
            return true;
        });
    response.set_content_provider(size, ContentType, [body, sent](auto, auto, httplib::DataSink& sink) {
        return sink.write(body->data(), sent) && sent == body->size();
    });
}

}

WebServer::WebServer(int port, Handler handler) : server(std::make_unique<httplib::Server>())
{
    server->Get(".*", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        try
        {
            Send(handler(request.target), response);
        }
        catch (const std::exception& error)
        {
            Send({.Body = error.what(), .Status = 400}, response);
        }
    });
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(1);
    // The library's default would let a second server share the port unnoticed.
    server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0 ? server->bind_to_any_port(Loopback) : server->bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0)
        throw Engine::Error(fmt::format("Cannot listen on {}:{}", Loopback, port));
    address = fmt::format("http://{}:{}", Loopback, bound);
    listener = std::thread([this] { server->listen_after_bind(); });
    // A server that is stopped before it runs never ends.
    while (!server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    server->stop();
    listener.join();
}

std::string WebServer::Unescape(const std::string& text)
{
    return httplib::detail::decode_url(text, false);
}

}
