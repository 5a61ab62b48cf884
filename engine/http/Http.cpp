#include "engine/http/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stop_token>

namespace Vantrel::Engine::Http
{

namespace
{

constexpr long FirstErrorStatus = 400;

/// Zero while no test has shortened it on this thread.
thread_local std::chrono::milliseconds shortenedSilence{};

std::chrono::milliseconds GetLongestSilence()
{
    return shortenedSilence.count() > 0 ? shortenedSilence : LongestSilence;
}

/// Takes a piece of a successful answer's body; false refuses it, as one too many.
using Sink = std::function<bool(std::string_view piece)>;

/// The hosts that are not reached through the environment's proxy: those that it names, and this machine.
std::string GetDirectHosts()
{
    const char* named = std::getenv("no_proxy");
    if (!named)
        named = std::getenv("NO_PROXY");
    const std::string hosts = named ? named : "";
    // The wildcard counts only when it stands alone.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

std::string EscapeIf(std::string_view text, bool (*needsEscape)(unsigned char byte))
{
    std::string escaped;
    for (const char c : text)
    {
        if (const auto byte = static_cast<unsigned char>(c); needsEscape(byte))
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += c;
    }
    return escaped;
}

/// One transfer, run on the calling thread.
class Transfer
{
public:
    Transfer(const std::string& address, std::chrono::milliseconds timeout, std::chrono::milliseconds silence,
             Sink sink)
        : silence(silence), sink(std::move(sink))
    {
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
        easy.reset(curl_easy_init());

        Set(CURLOPT_NOPROXY, GetDirectHosts().c_str());
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    /// The outcome, without the body, which went to the sink.
    Response Run(const std::stop_token& stop)
    {
        const CURLcode code = Perform(stop);
        const bool isBroken = code != CURLE_OK && code != CURLE_WRITE_ERROR;
        // A connection that fails on the way of a redirection leaves the redirection's status behind.
        if (isBroken && GetStatus() < FirstErrorStatus)
            return {.Outcome = Outcome::NetworkError,
                    .Error = isSilent ? fmt::format("Nothing arrived for {} ms", silence.count())
                                      : curl_easy_strerror(code)};
        if (!HasGoodStatus())
            return {.Outcome = Outcome::HttpError, .Error = fmt::format("HTTP status {}", GetStatus())};
        if (code == CURLE_WRITE_ERROR)
            return {.Outcome = Outcome::TooLarge, .Error = "The answer is too large"};
        curl_off_t length = -1;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return {.Outcome = Outcome::Success, .HasLength = length >= 0};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    long GetStatus() const
    {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    bool HasGoodStatus() const { return GetStatus() / 100 == 2; }

    /// What the library tells of: each header line once it is whole, and the body.
    curl_off_t GetReceivedBytes() const
    {
        curl_off_t body = 0;
        long headers = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &body);
        curl_easy_getinfo(easy.get(), CURLINFO_HEADER_SIZE, &headers);
        return body + headers;
    }

    CURLcode Perform(const std::stop_token& stop)
    {
        using std::chrono::milliseconds;
        using Steady = std::chrono::steady_clock;
        constexpr milliseconds LongestWait(1000);
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy.get());
        // The library's own low-speed limit averages over its span, so it would also cut a slow answer that still
        // moves.
        curl_off_t received = 0;
        Steady::time_point lastArrival = Steady::now();
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        {
            const Steady::time_point now = Steady::now();
            if (const curl_off_t total = GetReceivedBytes(); total != received)
            {
                received = total;
                lastArrival = now;
            }
            const milliseconds left = std::chrono::ceil<milliseconds>(lastArrival + silence - now);
            isSilent = left.count() <= 0;
            if (isSilent)
                break;
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(std::min(left, LongestWait).count()), nullptr);
        }

        int queued = 0;
        const CURLMsg* const end = curl_multi_info_read(multi.get(), &queued);
        const CURLcode code = end ? end->data.result : isSilent ? CURLE_OPERATION_TIMEDOUT : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return code;
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) noexcept
    {
        const auto& transfer = *static_cast<Transfer*>(self);
        return transfer.HasGoodStatus() && transfer.sink({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    const std::chrono::milliseconds silence;
    bool isSilent = false;
    Sink sink;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

}

ShortenedSilence::ShortenedSilence(std::chrono::milliseconds span)
{
    shortenedSilence = span;
}

ShortenedSilence::~ShortenedSilence()
{
    shortenedSilence = std::chrono::milliseconds::zero();
}

Request::Request(std::string address, Limits limits)
    : worker([this, address = std::move(address), limits, silence = GetLongestSilence()](const std::stop_token& stop) {
          std::string body;
          const auto append = [&](std::string_view piece) {
              if (piece.size() > limits.MaxBytes - body.size())
                  return false;
              downloadedBytes = body.append(piece).size();
              return true;
          };
          response = Transfer(address, limits.Timeout, silence, append).Run(stop);
          response.Body = std::move(body);
          done = true;
      })
{}

Response Request::TakeResponse()
{
    worker.join();
    return std::move(response);
}

Outcome Get(const std::string& address, std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    return Transfer(address, timeout, GetLongestSilence(), [](std::string_view) { return true; }).Run(stop).Outcome;
}

std::string Escape(std::string_view text)
{
    return EscapeIf(text, [](unsigned char byte) {
        constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
        return Unreserved.find(static_cast<char>(byte)) == std::string_view::npos;
    });
}

std::string EscapeUnsendable(std::string_view text)
{
    return EscapeIf(text, [](unsigned char byte) { return byte <= ' ' || byte == '#' || byte == 0x7F; });
}

}
