/*
 * Puts a real HTTP server before the target and, for each request, opens a new loopback
 * connection, sends the rewritten request and reads the whole answer. Only then is the mutex
 * taken, the request counted and, while losing, the thread put to sleep on the condition variable.
 * A release raises a generation number that each sleeper compares with the one it saw on arrival.
 */
#include "AnswerLosingProxy.h"

#include "tests/support/LoopbackSocket.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace zeph {

namespace {

// Longest a held answer waits for Release.
constexpr auto kMaxHold = std::chrono::seconds(10);

// True for the headers the proxy writes itself.
bool OwnHeader(std::string name) {
    // HTTP header names ignore case, so the by-value copy is lowered before it is compared.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "host" || name == "content-length" || name == "connection";
}

}  // namespace

AnswerLosingProxy::AnswerLosingProxy(std::uint16_t port) : _target(port) {
    std::string error;
    // Port 0 lets the system choose a free port, which Url then reports.
    if (!_http.Start(0, error)) {
        throw std::runtime_error("the proxy does not start: " + error);
    }
}

AnswerLosingProxy::~AnswerLosingProxy() {
    // Losing ends first so that no later request starts a hold; those already held are then woken
    // before the server stops.
    SetLosing(false);
    Release();
    _http.Stop();
}

void AnswerLosingProxy::SetLosing(bool losing) {
    const std::lock_guard lock(_mutex);
    _losing = losing;
}

void AnswerLosingProxy::Release() {
    {
        const std::lock_guard lock(_mutex);
        ++_generation;
    }
    _released.notify_all();
}

int AnswerLosingProxy::Forwarded() const {
    const std::lock_guard lock(_mutex);
    return _forwarded;
}

services::HttpServerResponse AnswerLosingProxy::Forward(
    const services::HttpServerRequest& request) {
    std::string bytes = request.method + " " + request.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : request.headers) {
        if (!OwnHeader(name)) {
            bytes += name + ": " + value + "\r\n";
        }
    }
    bytes += "Content-Length: " + std::to_string(request.body.size()) +
             "\r\nConnection: close\r\n\r\n" + request.body;
    zeph_test::LoopbackSocket socket(_target);
    const std::string answer = socket.Send(bytes) ? socket.ReadAnswer() : std::string();
    const std::size_t head = answer.find("\r\n\r\n");
    const int status = zeph_test::LoopbackSocket::StatusOf(answer);
    // Locked only after the exchange, so a slow server does not block SetLosing, Release or other
    // requests.
    std::unique_lock lock(_mutex);
    // Counted before the hold, so a test can see that the request went through while its answer is
    // still kept back.
    ++_forwarded;
    if (_losing) {
        const int generation = _generation;
        _released.wait_for(lock, kMaxHold, [&] { return _generation != generation; });
    }
    if (status == 0 || head == std::string::npos) {
        return {.status = 502, .body = "no answer from the server"};
    }
    // The 4 skips the blank line that ends the headers; of the answer, only status and body are
    // passed on.
    return {.status = status, .body = answer.substr(head + 4)};
}

}  // namespace zeph
