#include "engine/net/TcpSocket.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/time/Pool.h"
#include "engine/time/Reactor.h"
#include "engine/time/Timer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <netinet/tcp.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace Vantrel::Engine
{

using asio::ip::tcp;
using std::chrono::milliseconds;

/// What the waits on the reactor keep alive. One mutex guards all of it and is never held while a callback runs.
class TcpSocket::Channel : public std::enable_shared_from_this<Channel>
{
public:
    Channel(milliseconds sendTimeout, milliseconds acknowledgeTimeout, std::function<void()> onSendFailed)
        : sendTimeout(sendTimeout), acknowledgeTimeout(acknowledgeTimeout), onSendFailed(std::move(onSendFailed))
    {}

    bool Connect(const tcp::endpoint& peer, milliseconds timeout)
    {
        Timer deadline([this] { GiveUpConnecting(); });
        deadline.Start(timeout);
        Reactor::Post([self = shared_from_this(), peer] { self->BeginConnect(peer); });

        std::unique_lock lock(mutex);
        const auto ended = [this] { return phase != Phase::Connecting; };
        // On the real clock the timer needs a free pool thread, so the wait has a bound of its own.
        if (Clock::IsManual())
            changed.wait(lock, ended);
        else if (!changed.wait_for(lock, timeout, ended))
            CloseLocked();
        return phase == Phase::Open;
    }

    void StartReceiving(Receiver receiver)
    {
        Reactor::Post([self = shared_from_this(), receiver = std::make_shared<const Receiver>(std::move(receiver))] {
            self->readBuffer.resize(receiver->BufferSize);
            self->Receive(receiver);
        });
    }

    void Send(std::vector<std::uint8_t> bytes)
    {
        std::unique_lock lock(mutex);
        ++sendsMade;
        if (phase != Phase::Open)
            return FailSend(lock);
        unsent.push_back({.Bytes = std::move(bytes), .Deadline = Clock::Steady() + sendTimeout});
        if (unsent.size() == 1)
            Write(lock);
    }

    bool WaitUntilSent(milliseconds bound)
    {
        std::unique_lock lock(mutex);
        const std::uint64_t awaited = sendsMade;
        changed.wait_for(lock, bound, [&] { return sendsWritten >= awaited || phase == Phase::Closed; });
        return sendsWritten >= awaited;
    }

    bool IsOpen()
    {
        const std::scoped_lock lock(mutex);
        return phase == Phase::Open;
    }

    std::error_code GetAcknowledgeTimeoutError()
    {
        const std::scoped_lock lock(mutex);
        return acknowledgeTimeoutError;
    }

    void Close()
    {
        const std::scoped_lock lock(mutex);
        CloseLocked();
    }

private:
    enum class Phase
    {
        Connecting,
        Open,
        Closed,
    };

    struct Outgoing
    {
        std::vector<std::uint8_t> Bytes;
        Clock::SteadyTime Deadline;
        std::size_t Written = 0;
    };

    using Lock = std::unique_lock<std::mutex>;

    void BeginConnect(const tcp::endpoint& peer)
    {
        const std::scoped_lock lock(mutex);
        if (phase == Phase::Connecting)
            socket.async_connect(peer, [self = shared_from_this()](std::error_code error) { self->EndConnect(error); });
    }

    void EndConnect(std::error_code error)
    {
        const std::scoped_lock lock(mutex);
        if (!error)
            socket.non_blocking(true, error);
        // Requests are small, and a player waits for each.
        if (!error)
            socket.set_option(tcp::no_delay(true), error);
        if (error)
            return CloseLocked();
        SetUserTimeout();
        phase = Phase::Open;
        changed.notify_all();
    }

    /// Without it a path that drops everything is noticed only when the system gives up retransmitting, after minutes.
    /// A system that refuses it still connects, as one did before it was set.
    void SetUserTimeout()
    {
        const auto timeout = static_cast<unsigned>(acknowledgeTimeout.count());
        if (setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, sizeof timeout) != 0)
            acknowledgeTimeoutError = std::error_code(errno, std::system_category());
    }

    void GiveUpConnecting()
    {
        const std::scoped_lock lock(mutex);
        if (phase == Phase::Connecting)
            CloseLocked();
    }

    void Receive(const std::shared_ptr<const Receiver>& receiver)
    {
        const std::scoped_lock lock(mutex);
        if (phase != Phase::Open)
            return;
        socket.async_read_some(asio::buffer(readBuffer),
                               [self = shared_from_this(), receiver](std::error_code error, std::size_t count) {
                                   Log::Guard([&] { self->EndReceive(receiver, error, count); });
                               });
    }

    void EndReceive(const std::shared_ptr<const Receiver>& receiver, std::error_code error, std::size_t count)
    {
        if (!IsOpen() || error == asio::error::eof)
            return;
        if (error)
            return receiver->OnError(Error("Receiving failed: " + error.message()));
        receiver->OnBytes(std::span(readBuffer).first(count));
        Receive(receiver);
    }

    /// Writes what the system takes at once, which is nearly always everything, and leaves the rest to the reactor.
    void Write(Lock& lock)
    {
        while (!unsent.empty())
        {
            Outgoing& next = unsent.front();
            std::error_code error;
            next.Written += socket.write_some(asio::buffer(next.Bytes) + next.Written, error);
            if (error == asio::error::would_block)
            {
                sendTimer.Start(std::chrono::ceil<milliseconds>(next.Deadline - Clock::Steady()));
                return Reactor::Post([self = shared_from_this()] { self->AwaitRoom(); });
            }
            if (error)
                return FailSend(lock);
            if (next.Written < next.Bytes.size())
                continue;
            unsent.pop_front();
            ++sendsWritten;
            changed.notify_all();
        }
        sendTimer.Stop();
    }

    void AwaitRoom()
    {
        const std::scoped_lock lock(mutex);
        if (phase != Phase::Open)
            return;
        socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code) {
            Lock writing(self->mutex);
            self->Write(writing);
        });
    }

    void CheckSendDeadline()
    {
        Lock lock(mutex);
        if (!unsent.empty() && unsent.front().Deadline <= Clock::Steady())
            FailSend(lock);
    }

    void FailSend(Lock& lock)
    {
        CloseLocked();
        const std::function<void()> report = std::exchange(onSendFailed, nullptr);
        lock.unlock();
        if (report)
            report();
    }

    void CloseLocked()
    {
        phase = Phase::Closed;
        unsent.clear();
        sendTimer.Stop();
        std::error_code ignored;
        socket.close(ignored);
        changed.notify_all();
    }

    const milliseconds sendTimeout;
    const milliseconds acknowledgeTimeout;
    std::function<void()> onSendFailed;
    std::mutex mutex;
    std::error_code acknowledgeTimeoutError;
    std::condition_variable changed;
    Phase phase = Phase::Connecting;
    tcp::socket socket{Reactor::GetContext()};
    std::vector<std::uint8_t> readBuffer;
    std::deque<Outgoing> unsent;
    std::uint64_t sendsMade = 0;
    std::uint64_t sendsWritten = 0;

    // These two wait for their callbacks when they end, so they stand last and end first.
    Timer sendTimer{[this] { CheckSendDeadline(); }};
    std::stop_callback<std::function<void()>> onShutdown{Pool::GetShutdownToken(), [this] { Close(); }};
};

TcpSocket::TcpSocket(milliseconds sendTimeout, milliseconds acknowledgeTimeout, std::function<void()> onSendFailed)
    : channel(std::make_shared<Channel>(sendTimeout, acknowledgeTimeout, std::move(onSendFailed)))
{}

TcpSocket::~TcpSocket()
{
    Close();
}

bool TcpSocket::Connect(const std::string& address, int port, milliseconds timeout)
{
    std::error_code error;
    const asio::ip::address_v4 peer = asio::ip::make_address_v4(address, error);
    if (error || !std::in_range<asio::ip::port_type>(port))
        return false;
    return channel->Connect({peer, static_cast<asio::ip::port_type>(port)}, timeout);
}

void TcpSocket::StartReceiving(Receiver receiver)
{
    channel->StartReceiving(std::move(receiver));
}

void TcpSocket::Send(std::vector<std::uint8_t> bytes)
{
    channel->Send(std::move(bytes));
}

bool TcpSocket::WaitUntilSent(milliseconds bound)
{
    return channel->WaitUntilSent(bound);
}

bool TcpSocket::IsOpen() const
{
    return channel->IsOpen();
}

std::error_code TcpSocket::GetAcknowledgeTimeoutError() const
{
    return channel->GetAcknowledgeTimeoutError();
}

void TcpSocket::Close()
{
    channel->Close();
}

}
