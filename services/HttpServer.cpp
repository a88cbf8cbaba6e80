#include "services/HttpServer.h"

#include "services/HttpRequestReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

namespace services {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The reason phrase of the statuses this server answers.
const char* Reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 501:
            return "Not Implemented";
        default:
            return status < 400 ? "OK" : "Error";
    }
}

// The bytes of a whole answer; the connection closes after it.
std::string Serialise(const HttpServerResponse& response) {
    return "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
           "\r\nContent-Type: " + response.contentType +
           "\r\nContent-Length: " + std::to_string(response.body.size()) +
           "\r\nConnection: close\r\n\r\n" + response.body;
}

// Makes a socket non-blocking; false on failure.
bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

// One accepted connection: its request being read, then its answer being written.
struct HttpServer::Connection {
    int fd = -1;                                 // the socket
    HttpRequestReader reader{kMaxRequestBytes};  // reads the request
    std::string out;                             // bytes still to write
    bool closeAfterWrite = false;                // the answer is queued
    SteadyClock::time_point deadline =
        SteadyClock::now() + std::chrono::milliseconds(kConnectionTimeoutMs);  // drop time
};

HttpServer::HttpServer(Handler handler) : _handler(std::move(handler)) {}

HttpServer::~HttpServer() {
    Stop();
}

bool HttpServer::Start(std::uint16_t port, std::string& error) {
    if (_thread.joinable()) {
        error = "the server already runs";
        return false;
    }
    _listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listenFd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listenFd, 64) != 0 || !SetNonBlocking(_listenFd) ||
        getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        Stop();
        return false;
    }
    _port = ntohs(address.sin_port);
    _stop = false;
    _thread = std::thread([this] { Run(); });
    return true;
}

void HttpServer::Stop() {
    if (_thread.joinable()) {
        _stop = true;
        const char wake = 1;
        [[maybe_unused]] const auto written = write(_wakeFds[1], &wake, 1);
        _thread.join();
    }
    for (int* fd : {&_listenFd, &_wakeFds[0], &_wakeFds[1]}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    _port = 0;
}

void HttpServer::Run() {
    std::list<Connection> connections;
    std::vector<pollfd> fds;
    while (!_stop) {
        fds.clear();
        fds.push_back({_wakeFds[0], POLLIN, 0});
        const bool accepting = connections.size() < kMaxConnections;
        fds.push_back({_listenFd, static_cast<short>(accepting ? POLLIN : 0), 0});
        for (const Connection& c : connections) {
            fds.push_back({c.fd, static_cast<short>(c.out.empty() ? POLLIN : POLLOUT), 0});
        }
        if (poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR) {
            break;
        }
        const auto now = SteadyClock::now();
        auto it = connections.begin();
        for (std::size_t i = 2; i < fds.size(); ++i) {
            Connection& c = *it;
            bool drop = now > c.deadline || (fds[i].revents & (POLLERR | POLLNVAL)) != 0;
            if (!drop && (fds[i].revents & POLLIN)) {
                char buffer[16 * 1024];
                const ssize_t got = recv(c.fd, buffer, sizeof buffer, 0);
                if (got > 0) {
                    const auto state = c.reader.Feed(std::string_view(buffer, got));
                    if (state == HttpRequestReader::State::Complete) {
                        c.out = Serialise(_handler(c.reader.Request()));
                        c.closeAfterWrite = true;
                    } else if (state == HttpRequestReader::State::Bad) {
                        c.out = Serialise({.status = c.reader.BadStatus(), .body = {}});
                        c.closeAfterWrite = true;
                    } else if (c.reader.WantsContinue()) {
                        c.out = "HTTP/1.1 100 Continue\r\n\r\n";
                        c.reader.ContinueSent();
                    }
                } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    drop = true;
                }
            } else if (!drop && (fds[i].revents & (POLLOUT | POLLHUP))) {
                const ssize_t sent = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                if (sent > 0) {
                    c.out.erase(0, static_cast<std::size_t>(sent));
                    drop = c.out.empty() && c.closeAfterWrite;
                } else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    drop = true;
                }
            }
            if (drop) {
                close(c.fd);
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
        if (fds[1].revents & POLLIN) {
            const int fd = accept4(_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0) {
                connections.emplace_back().fd = fd;
            }
        }
    }
    for (const Connection& c : connections) {
        close(c.fd);
    }
}

}  // namespace services
