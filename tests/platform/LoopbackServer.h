#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zeph_test {

// A tiny HTTP server on 127.0.0.1 for client tests: it serves one connection at a time on its
// own thread and lets the test decide every answer.
class LoopbackServer {
public:
    // The whole answer to one request (status line, headers and body), or nullopt to keep the
    // connection open without answering until the client gives up or the server stops.
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    // Listens on a free port and starts serving.
    explicit LoopbackServer(Responder responder);
    // Stops serving and closes every socket.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;
    // Every request received so far, as raw text (head and body).
    std::vector<std::string> Requests() const;

    // An answer with this status and body; with `withLength` false the body ends at close.
    static std::string Answer(int status, std::string_view body, std::string_view extraHeaders = "",
                              bool withLength = true);
    // A port on 127.0.0.1 that nothing listens on.
    static int UnusedPort();

private:
    void Serve();
    void Handle(int client);
    // True when the connection has data or was closed, waiting at most a short while.
    bool Readable(int fd) const;

    Responder _responder;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace zeph_test
