#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace Vantrel::Engine
{

/// One IPv4 TCP connection, made once. Any thread may use it. Its callbacks run on background threads; receiving ends
/// when it is closed. `Pool::Shutdown` closes it.
class TcpSocket
{
public:
    struct Receiver
    {
        /// The most that one call of `OnBytes` gets.
        std::size_t BufferSize = 0;
        std::function<void(std::span<const std::uint8_t> bytes)> OnBytes;
        /// Receiving failed and has stopped. A peer that closes its side stops it without any call.
        std::function<void(const std::exception& error)> OnError;
    };

    /// A send that fails, or is not written within `sendTimeout` of its call, closes the socket and calls
    /// `onSendFailed`, possibly from inside `Send`. Bytes that the peer leaves unacknowledged for `acknowledgeTimeout`
    /// fail the connection in the system, where the system takes that option: receiving ends with `OnError`, as it does
    /// when the path has gone silent.
    TcpSocket(std::chrono::milliseconds sendTimeout, std::chrono::milliseconds acknowledgeTimeout,
              std::function<void()> onSendFailed);
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    /// Blocks until the connection to a literal address is up (true), has failed, has timed out or is closed.
    bool Connect(const std::string& address, int port, std::chrono::milliseconds timeout);

    void StartReceiving(Receiver receiver);

    /// Never blocks. Sends go out whole and in the order of their calls.
    void Send(std::vector<std::uint8_t> bytes);

    /// Blocks until all sends so far are written (true), the socket is closed or `bound` has passed on the real clock.
    bool WaitUntilSent(std::chrono::milliseconds bound);

    /// Whether it is connected and this side has not closed it.
    bool IsOpen() const;

    /// Once connected: why the system refused `acknowledgeTimeout`, or nothing when it took it. Without it a path that
    /// has gone silent is noticed only when a send fails.
    std::error_code GetAcknowledgeTimeoutError() const;

    void Close();

private:
    class Channel;
    std::shared_ptr<Channel> channel;
};

}
