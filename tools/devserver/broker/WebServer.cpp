/*
 * Passes every GET request to one handler and sends the answer back, if asked with the pauses, the
 * early end or the missing length of a poor connection. The constructor binds the port, starts the
 * listener thread and returns once the server runs. The stop token reaches each answer, so that
 * the destructor can end those that are still pausing.
 */
#include "tools/devserver/broker/WebServer.h"

#include "engine/core/Error.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

namespace Vantrel::DevServer
{

namespace
{

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* ContentType = "text/plain; charset=utf-8";

/// False when the server stops first.
bool Sleep(std::chrono::milliseconds span, const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a spurious wake-up does not shorten the pause. It ends with
    // the span or with the stop request, which wakes the wait by itself.
    stopped.wait_for(lock, stop, span, [] { return false; });
    return !stop.stop_requested();
}

/// Sends the first `sent` bytes of the body with its pauses. False when the connection or the server goes first.
bool Write(const WebServer::Answer& answer, std::size_t sent, const std::stop_token& stop, httplib::DataSink& sink)
{
    // At least 1, or the loop would never advance. With 10 bytes and a pause every 4, the writes
    // are 4, 4 and 2 bytes, with a pause before the second and the third.
    const std::size_t piece = std::max<std::size_t>(answer.PauseEvery.value_or(sent), 1);
    for (std::size_t at = 0; at < sent; at += piece)
        if ((at > 0 && !Sleep(answer.Pause, stop)) || !sink.write(answer.Body.data() + at, std::min(piece, sent - at)))
            return false;
    return true;
}

void Send(WebServer::Answer answer, httplib::Response& response, const std::stop_token& stop)
{
    response.status = answer.Status;
    const std::size_t size = answer.Body.size();
    if (size == 0)
        return;
    const std::size_t sent = std::min(size, answer.BreakAfter.value_or(size));
    // The library calls the provider after this function has returned, so the answer has to live
    // on with the lambda.
    const auto shared = std::make_shared<const WebServer::Answer>(std::move(answer));
    // With no length announced, the end of the stream is all that the client sees, so a cut body
    // finishes like a whole one.
    if (!shared->HasLength)
        return response.set_content_provider(ContentType, [shared, sent, stop](auto, httplib::DataSink& sink) {
            Write(*shared, sent, stop, sink);
            sink.done();
            return true;
        });
    // Returning false makes the library drop the connection. With 100 bytes announced and
    // `BreakAfter` at 40, the client gets 40 and then loses the connection.
    response.set_content_provider(size, ContentType, [shared, sent, stop](auto, auto, httplib::DataSink& sink) {
        return Write(*shared, sent, stop, sink) && sent == shared->Body.size();
    });
}

}

WebServer::WebServer(int port, Handler handler) : server(std::make_unique<httplib::Server>())
{
    server->Get(".*", [handler = std::move(handler), stop = stopping.get_token()](const httplib::Request& request,
                                                                                  httplib::Response& response) {
        try
        {
            Send(handler(request.target), response, stop);
        }
        catch (const std::exception& error)
        {
            Send({.Body = error.what(), .Status = 400}, response, stop);
        }
    });
    server->set_tcp_nodelay(true);
    // One request for each connection, so none stays open waiting for another.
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
    // Has to come first: the listener ends only after its workers, and one in a long pause would
    // hold up the join.
    stopping.request_stop();
    server->stop();
    listener.join();
}

std::string WebServer::Unescape(const std::string& text)
{
    // The `false` leaves a "+" as it is, which Base64 text in a query needs.
    return httplib::detail::decode_url(text, false);
}

}
