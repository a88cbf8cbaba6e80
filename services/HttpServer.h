#pragma once

#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace services {

// An HTTP/1.1 server on one address and port, event-driven: a few threads run every
// connection's reads and writes, so a connection that is slow, silent or idle between requests
// holds no thread, only its socket and its deadline. Complete requests are answered through the
// handler on a pool of threads of their own, so a handler that blocks (a database write) stalls
// no reading or writing; a handler that throws is answered with 500. Requests with a body must
// say its length; chunked and compressed bodies are refused, so the size cap holds for what is
// stored; a target that is not an absolute path is refused before any handler sees it.
class HttpServer {
public:
    // Answers one request; runs on one of the server's handler threads, several at once.
    using Handler = std::function<HttpServerResponse(const HttpServerRequest&)>;

    // Largest request body read; a longer one is answered with 413.
    static constexpr std::size_t kMaxRequestBytes = 256 * 1024;
    // Longest request target; a longer one is answered with 414.
    static constexpr std::size_t kMaxTargetBytes = 1024;
    // Largest request head (request line and header fields); a larger one is answered with 431.
    static constexpr std::size_t kMaxHeadBytes = 16 * 1024;
    // Seconds a request's head may take to arrive, its body, and its answer to be taken.
    static constexpr int kTimeoutSeconds = 5;
    // Seconds a connection may stay silent between two requests.
    static constexpr int kIdleSeconds = 2;
    // Connections open at once; a further one is closed as soon as it is accepted.
    static constexpr std::size_t kMaxConnections = 1024;
    // Requests served on one connection before it is closed.
    static constexpr std::size_t kMaxRequestsPerConnection = 100;
    // Threads reading and writing every connection.
    static constexpr std::size_t kThreads = 4;
    // Threads running the handler; further complete requests wait for a free one.
    static constexpr std::size_t kHandlerThreads = 8;
    // The address listened on unless another is given.
    static constexpr const char* kLoopback = "127.0.0.1";

    // How long a connection may take and how many may be open.
    struct Limits {
        // From the connection's accept (its first request) or from the first byte of a later
        // request, until the request's head is whole.
        std::chrono::seconds head{kTimeoutSeconds};
        // From the end of the head until the end of the body.
        std::chrono::seconds body{kTimeoutSeconds};
        // From an answer until the first byte of the next request on the connection.
        std::chrono::seconds idle{kIdleSeconds};
        // For the client to take one answer.
        std::chrono::seconds answer{kTimeoutSeconds};
        // Connections open at once.
        std::size_t maxConnections = kMaxConnections;
    };

    // A server that answers through `handler`, giving a request's head, its body and its answer
    // `timeoutSeconds` each, and the wait between requests at most kIdleSeconds.
    explicit HttpServer(Handler handler, int timeoutSeconds = kTimeoutSeconds);
    // A server that answers through `handler` within `limits`.
    HttpServer(Handler handler, const Limits& limits);
    // Stops the server.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on `address`:`port` (0: any free port) and serves until stopped; false and the
    // reason when the address cannot be taken or the server already runs.
    bool Start(const std::string& address, std::uint16_t port, std::string& error);
    // Listens on the loopback address.
    bool Start(std::uint16_t port, std::string& error) { return Start(kLoopback, port, error); }
    // The port listened on (0 when not running).
    std::uint16_t Port() const { return _port; }
    // The address listened on ("" when not running).
    const std::string& Address() const { return _address; }
    // "http://<address>:<port>/" while running (the loopback address for a server listening on
    // every address).
    std::string BaseUrl() const;
    // Stops serving: closes the listening socket and every connection, waits for the handlers
    // running and the threads; nothing when not running.
    void Stop();

private:
    struct Running;

    Handler _handler;                   // answers requests
    Limits _limits;                     // deadlines and the connection cap
    std::unique_ptr<Running> _running;  // the running server, or none
    std::string _address;               // the address listened on
    std::uint16_t _port = 0;            // the port listened on
};

}  // namespace services
