#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

/// HTTP GET. An address is sent as it stands, with nothing escaped.
namespace Vantrel::Engine::Http
{

enum class Outcome
{
    Success,
    /// No connection, a time-out, an answer that broke off, or a silence of `LongestSilence`.
    NetworkError,
    /// An answer with a status other than 2xx.
    HttpError,
    /// An answer longer than `Limits::MaxBytes`.
    TooLarge,
};

struct Response
{
    Http::Outcome Outcome = Http::Outcome::NetworkError;
    /// After a network error, what had arrived by then. The body of an HTTP error is dropped.
    std::string Body;
    /// An answer that did not announce its length may have broken off and still count as a success.
    bool HasLength = false;
    /// What went wrong, for the log.
    std::string Error;
};

/// A request that receives neither a whole header line nor a byte of the body for this long fails, however long it may
/// take in all. An answer that keeps bringing them is never cut, however slow.
constexpr std::chrono::seconds LongestSilence(15);

/// Shortens `LongestSilence` for the requests that this thread starts while it lives, so that a test sees a stall end
/// while the servers that it runs on other threads keep the real bound. One may exist on a thread at a time.
class ShortenedSilence
{
public:
    explicit ShortenedSilence(std::chrono::milliseconds span);
    ShortenedSilence(const ShortenedSilence&) = delete;
    ShortenedSilence& operator=(const ShortenedSilence&) = delete;
    ~ShortenedSilence();
};

struct Limits
{
    /// For the whole request; zero is no time-out.
    std::chrono::milliseconds Timeout{};
    std::size_t MaxBytes = std::numeric_limits<std::size_t>::max();
};

/// A request that runs in the background while its owner polls it. Destroying it cancels it at once.
class Request
{
public:
    Request(std::string address, Limits limits);

    bool IsDone() const { return done; }
    std::size_t GetDownloadedBytes() const { return downloadedBytes; }

    /// Waits for the end of the request and hands over its response, once.
    Response TakeResponse();

private:
    Response response;
    std::atomic<std::size_t> downloadedBytes = 0;
    std::atomic<bool> done = false;
    std::jthread worker;
};

/// A blocking request whose answer is read and discarded. A stop ends it at once, as a network error.
Outcome Get(const std::string& address, std::chrono::milliseconds timeout, const std::stop_token& stop = {});

/// Percent-encodes everything but letters, digits and "-._~", for use as a query value.
std::string Escape(std::string_view text);

/// Percent-encodes only what a request line cannot carry: blanks, control characters and "#".
std::string EscapeUnsendable(std::string_view text);

}
