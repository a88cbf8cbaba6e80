#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The HTTP method of a request.
enum class HttpMethod { Get, Post };

// One request: where, how, and with which headers and body.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;                       // GET or POST
    std::string url;                                           // "http://" or "https://" address
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
    std::string body;                                          // raw bytes of a POST body
    double timeoutSeconds = 30;                                // whole transfer; <= 0 uses 30
};

// The outcome of a request.
struct HttpResponse {
    long status = 0;                 // HTTP status code of the answer; 0 when none arrived
    std::vector<std::uint8_t> body;  // the answer's body bytes (possibly partial on failure)
    std::string error;               // why the transfer failed; empty when an answer arrived

    // True when an answer arrived, whatever its status.
    bool Arrived() const { return error.empty(); }
    // The body as text.
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

// Identifies a request until its handler has run.
using HttpRequestId = std::uint64_t;

// Asynchronous HTTP client: requests run in the background and their handlers run on the
// caller's thread inside Poll(), which the frame loop calls once per frame. Certificates are
// always verified, only http and https are spoken (redirects included), and an answer larger
// than the size cap fails instead of filling memory.
class Http {
public:
    // Called once with the outcome of a request.
    using Handler = std::function<void(const HttpResponse&)>;

    // The default cap on the size of an answer's body.
    static constexpr std::size_t kDefaultMaxResponseBytes = 16 * 1024 * 1024;

    // A client whose answers may be at most this many bytes.
    explicit Http(std::size_t maxResponseBytes = kDefaultMaxResponseBytes);
    // Drops every pending request without calling its handler.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The client the game's frame loop polls.
    static Http& Shared();

    // Starts a request; its handler runs in a later Poll(), never inside Send. A request that
    // cannot start (bad header text, no transfer available) fails through its handler too.
    HttpRequestId Send(HttpRequest request, Handler onDone);
    // Requests sent from now on wait, unstarted, until Release. The game holds them until its
    // first frame is shown: the first start loads libcurl (see CurlLibrary), which would
    // otherwise take the processor and the dynamic loader from the window being opened.
    void Hold();
    // Starts the requests held, in the order they were sent, and those sent from now on.
    void Release();
    // Drops a pending request so that its handler never runs; false when it is not pending.
    bool Cancel(HttpRequestId id);
    // Advances every transfer and runs the handlers of the finished ones, in the order they were
    // sent.
    void Poll();
    // Number of requests whose handler has not run yet.
    std::size_t PendingCount() const;
    // Number of requests still under way: their outcome is not known yet.
    std::size_t RunningCount() const;
    // Advances the transfers, waiting on their sockets for at most `realSeconds` of wall time,
    // until one of them finishes (its handler still runs in the next Poll); false when none
    // finished in that time. A fast fixed-step clock uses it so that a loopback answer is never
    // outrun by game time.
    bool WaitForAnswer(double realSeconds);

private:
    // Lets libcurl move the transfers on and records the ones that finished.
    void Advance();
    // Starts the transfer `id` (sent, not held): the handler learns why when it cannot start.
    void Start(HttpRequestId id);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
