#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeph_test {

// A bare TCP connection to a server on 127.0.0.1, for requests no HTTP client would send
// (raw bytes, half a request, silence). Every read is bounded in time.
class LoopbackSocket {
public:
    // Connects to the port; Connected() tells whether it worked.
    explicit LoopbackSocket(std::uint16_t port);
    // Closes the connection.
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    // True while connected.
    bool Connected() const { return _fd >= 0; }
    // Sends every byte; false when the connection failed.
    bool Send(std::string_view bytes);
    // One whole HTTP answer (its head and the Content-Length bytes of its body), leaving the
    // connection open; what arrived when the answer was not complete within `limit`.
    std::string ReadAnswer(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Everything received until the peer closed the connection; nullopt when it had not closed
    // it within `limit`.
    std::optional<std::string> ReadUntilClosed(
        std::chrono::milliseconds limit = std::chrono::seconds(10));
    // The status code of an HTTP answer's first line ("HTTP/1.1 400 ..."), 0 when there is none.
    static int StatusOf(std::string_view answer);
    // The port of an address such as "http://127.0.0.1:18080/", 0 when it names none.
    static std::uint16_t PortOf(std::string_view url);

private:
    // What one wait for bytes brought.
    enum class Got { Data, Closed, Nothing };

    // Waits until `deadline` for bytes and appends those that came.
    Got ReceiveMore(std::string& into, std::chrono::steady_clock::time_point deadline);

    int _fd = -1;  // the socket, -1 when not connected
};

}  // namespace zeph_test
