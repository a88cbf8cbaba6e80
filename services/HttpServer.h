#pragma once

#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace services {

// A small HTTP/1.1 server on 127.0.0.1: one thread runs a poll loop over the listening socket
// and its connections, answers each request through the handler and closes the connection.
// Requests are bounded in size and a connection that sends too slowly is dropped.
class HttpServer {
public:
    // Answers one request; runs on the server's thread.
    using Handler = std::function<HttpServerResponse(const HttpServerRequest&)>;

    // Largest request (head and body) read.
    static constexpr std::size_t kMaxRequestBytes = 256 * 1024;
    // Milliseconds a connection has to deliver its request and take its answer.
    static constexpr int kConnectionTimeoutMs = 5000;
    // Most connections served at once; further ones wait in the listen queue.
    static constexpr std::size_t kMaxConnections = 64;

    // A server that answers through `handler`.
    explicit HttpServer(Handler handler);
    // Stops the server.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1:`port` (0: any free port) and starts the thread; false and the
    // reason when the port cannot be taken or the server already runs.
    bool Start(std::uint16_t port, std::string& error);
    // The port listened on (0 when not running).
    std::uint16_t Port() const { return _port; }
    // Stops the thread and closes every socket; nothing when not running.
    void Stop();

private:
    struct Connection;

    // The poll loop of the server thread.
    void Run();

    Handler _handler;                // answers requests
    int _listenFd = -1;              // the listening socket
    int _wakeFds[2] = {-1, -1};      // a pipe that wakes the loop to stop
    std::uint16_t _port = 0;         // the port listened on
    std::thread _thread;             // the server thread
    std::atomic<bool> _stop{false};  // asks the loop to end
};

}  // namespace services
