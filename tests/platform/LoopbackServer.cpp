/*
 * Runs a small HTTP server on a background thread. The constructor binds and listens before it
 * starts Serve, which accepts one connection at a time and passes it to Handle; that reads a full
 * request, records it and sends what the responder returns. Waits go through Readable, which gives
 * up after 10 ms, so the loops notice _stop soon and the destructor can join the thread. The mutex
 * guards the recorded requests, which the test thread reads while the server is running.
 */
#include "platform/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zeph_test {

namespace {

// A socket bound to 127.0.0.1 on a free port; its port in `port`.
int BindLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// The value of the Content-Length header of a request head; 0 when absent.
std::size_t ContentLength(const std::string& head) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find("\r\ncontent-length:");
    // 17 is the length of the search text, line break included. stoul skips the blank after the
    // colon and stops at the end of the digits.
    return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
}

void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return instead of a signal that would end the test
        // process.
        const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Responder responder) : _responder(std::move(responder)) {
    _listener = BindLoopback(_port);
    if (listen(_listener, 8) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(_listener);
        throw std::runtime_error("listen failed");
    }
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    _stop = true;
    // The thread uses the listener until it ends, so the join has to come before the close.
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::string LoopbackServer::Answer(int status, std::string_view body, std::string_view extraHeaders,
                                   bool withLength) {
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " Test\r\nConnection: close\r\n";
    if (withLength) {
        answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    // Extra headers must bring their own line breaks; the "\r\n" added here is the blank line that
    // ends the head.
    answer += std::string(extraHeaders) + "\r\n" + std::string(body);
    return answer;
}

int LoopbackServer::UnusedPort() {
    int port = 0;
    close(BindLoopback(port));
    return port;
}

bool LoopbackServer::Readable(int fd) const {
    pollfd entry{fd, POLLIN, 0};
    // A closed connection also counts as readable, and recv then reports it by returning 0.
    return poll(&entry, 1, 10) > 0;
}

void LoopbackServer::Serve() {
    while (!_stop) {
        if (!Readable(_listener)) {
            continue;
        }
        const int client = accept(_listener, nullptr, nullptr);
        if (client >= 0) {
            Handle(client);
            close(client);
        }
    }
}

void LoopbackServer::Handle(int client) {
    std::string request;
    // The total size is unknown until the head is complete, and npos keeps the loop reading until
    // then.
    std::size_t expected = std::string::npos;
    char buffer[4096];
    while (!_stop && request.size() < expected) {
        if (!Readable(client)) {
            continue;
        }
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
        const std::size_t headEnd = request.find("\r\n\r\n");
        if (expected == std::string::npos && headEnd != std::string::npos) {
            // Head, the 4 bytes of the blank line, and body: a head of 100 bytes with
            // "Content-Length: 16" gives 120.
            expected = headEnd + 4 + ContentLength(request.substr(0, headEnd));
        }
    }
    {
        // Recorded before the answer goes out, so a client that has its answer can rely on finding
        // the request in Requests.
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
    }
    if (const auto answer = _responder(request)) {
        SendAll(client, *answer);
        return;
    }
    // Hold the connection until the client closes it or the server stops.
    while (!_stop) {
        // Further data is read and dropped, so that the end of the connection can be noticed.
        if (Readable(client) && recv(client, buffer, sizeof buffer, 0) <= 0) {
            return;
        }
    }
}

}  // namespace zeph_test
