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
        const ssize_t sent = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return _fd >= 0;
}

std::string LoopbackSocket::ReadSome(std::chrono::milliseconds limit) {
    pollfd ready{_fd, POLLIN, 0};
    if (_fd < 0 || poll(&ready, 1, static_cast<int>(limit.count())) <= 0) {
        return "";
    }
    char buffer[4096];
    const ssize_t got = recv(_fd, buffer, sizeof buffer, 0);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::optional<std::string> LoopbackSocket::ReadUntilClosed(std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (_fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{_fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t got = recv(_fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return std::nullopt;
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
