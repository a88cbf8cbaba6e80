/*
 * Talks to a loopback server over one blocking TCP socket and picks the few facts a test needs out
 * of HTTP text. A descriptor of -1 is the one mark for "not connected", and sending and receiving
 * check it first. Both reading methods turn their limit into a deadline once and then call
 * ReceiveMore until they have what they want, so slow, piecemeal data cannot stretch the total
 * wait.
 */
#include "tests/support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>

namespace zeph_test {

LoopbackSocket::LoopbackSocket(std::uint16_t port) {
    _fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A refused connection gives its descriptor back at once, so the destructor has nothing left
    // to close.
    if (_fd >= 0 && connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(_fd);
        _fd = -1;
    }
}

LoopbackSocket::~LoopbackSocket() {
    if (_fd >= 0) {
        close(_fd);
    }
}

bool LoopbackSocket::Send(std::string_view bytes) {
    while (_fd >= 0 && !bytes.empty()) {
        // The system may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL,
        // sending to a peer that has closed could end the test process with SIGPIPE.
        const ssize_t sent = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return _fd >= 0;
}

LoopbackSocket::Got LoopbackSocket::ReceiveMore(std::string& into,
                                                std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{_fd, POLLIN, 0};
    // A negative timeout would make poll wait without end, so a passed deadline is caught before
    // the call. Less than a millisecond left rounds down to 0 and counts as passed.
    if (_fd < 0 || left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        return Got::Nothing;
    }
    char buffer[4096];
    const ssize_t got = recv(_fd, buffer, sizeof buffer, 0);
    // Zero is the peer's orderly close and a negative result a failure such as a reset; both end
    // the reading.
    if (got <= 0) {
        return Got::Closed;
    }
    into.append(buffer, static_cast<std::size_t>(got));
    return Got::Data;
}

std::string LoopbackSocket::ReadAnswer(std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        const auto headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            const auto field = received.find("Content-Length: ");
            std::size_t length = 0;
            if (field != std::string::npos && field < headEnd) {
                // 16 is the length of "Content-Length: ". With the head ending at 40 and a length
                // of 5, the answer is whole at 40 + 4 + 5 = 49 bytes; without the field it is
                // whole after the blank line.
                std::from_chars(received.data() + field + 16, received.data() + headEnd, length);
            }
            if (received.size() >= headEnd + 4 + length) {
                return received;
            }
        }
        if (ReceiveMore(received, deadline) != Got::Data) {
            return received;
        }
    }
}

std::optional<std::string> LoopbackSocket::ReadUntilClosed(std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        switch (ReceiveMore(received, deadline)) {
            case Got::Data:
                break;
            case Got::Closed:
                return received;
            case Got::Nothing:
                return std::nullopt;
        }
    }
}

int LoopbackSocket::StatusOf(std::string_view answer) {
    const auto space = answer.find(' ');
    if (!answer.starts_with("HTTP/1.") || space == std::string_view::npos) {
        return 0;
    }
    int status = 0;
    std::from_chars(answer.data() + space + 1, answer.data() + answer.size(), status);
    return status;
}

std::uint16_t LoopbackSocket::PortOf(std::string_view url) {
    const auto scheme = url.find("://");
    const auto colon = url.find(':', scheme == std::string_view::npos ? 0 : scheme + 3);
    std::uint16_t port = 0;
    if (colon != std::string_view::npos) {
        std::from_chars(url.data() + colon + 1, url.data() + url.size(), port);
    }
    return port;
}

}  // namespace zeph_test
