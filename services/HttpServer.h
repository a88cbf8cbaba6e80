#pragma once

#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace services {

// An HTTP/1.1 server on one address and port: a pool of threads reads requests (keep-alive,
// bounded in size and time), answers each through the handler and goes on serving whatever the
// handler does: a handler that throws is answered with 500. Requests with a body must say its
// length; chunked and compressed bodies are refused, so the size cap holds for what is stored.
class HttpServer {
public:
    // Answers one request; runs on one of the server's threads, several at once.
    using Handler = std::function<HttpServerResponse(const HttpServerRequest&)>;

    // Largest request body read; a longer one is answered with 413.
    static constexpr std::size_t kMaxRequestBytes = 256 * 1024;
    // Longest request target; a longer one is answered with 414.
    static constexpr std::size_t kMaxTargetBytes = 1024;
    // Seconds a connection may stay silent while sending a request, taking an answer or
    // between two requests before it is closed.
    static constexpr int kTimeoutSeconds = 5;
    // Requests served on one connection before it is closed.
    static constexpr std::size_t kMaxRequestsPerConnection = 100;
    // Threads serving connections; further connections wait for a free one.
    static constexpr std::size_t kThreads = 8;
    // The address listened on unless another is given.
    static constexpr const char* kLoopback = "127.0.0.1";

    // A server that answers through `handler` and closes connections silent for
    // `timeoutSeconds`.
    explicit HttpServer(Handler handler, int timeoutSeconds = kTimeoutSeconds);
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
    // Stops serving: closes the listening socket and waits for the threads; nothing when not
    // running.
    void Stop();

private:
    Handler _handler;                          // answers requests
    int _timeoutSeconds;                       // how long a connection may stay silent
    std::unique_ptr<httplib::Server> _server;  // the running server, or none
    std::thread _thread;                       // runs the accept loop
    std::string _address;                      // the address listened on
    std::uint16_t _port = 0;                   // the port listened on
};

}  // namespace services
