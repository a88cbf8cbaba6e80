#include "services/HttpServer.h"

#include "engine/log/Log.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>

namespace services {

namespace {

// Our view of a request read by the HTTP library.
HttpServerRequest FromLibrary(const httplib::Request& request) {
    HttpServerRequest ours{.method = request.method,
                           .target = request.target,
                           .headers = {},
                           .body = request.body,
                           .remoteAddress = request.remote_addr};
    for (const auto& [name, value] : request.headers) {
        ours.headers.emplace_back(name, value);
    }
    return ours;
}

// Refuses what the limits cannot bound before the body is read: long targets, and bodies sent
// in chunks or compressed (their stored size is not the size announced).
httplib::Server::HandlerResponse Screen(const httplib::Request& request,
                                        httplib::Response& response) {
    if (request.target.size() > HttpServer::kMaxTargetBytes) {
        response.status = 414;
    } else if (request.has_header("Transfer-Encoding")) {
        response.status = 411;
    } else if (request.has_header("Content-Encoding")) {
        response.status = 415;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
}

// Ends every connection this process accepted on `port`. A connection waiting for its next
// request keeps a serving thread until its keep-alive time-out; shutting its socket down wakes
// that thread at once, so stopping does not wait out idle clients. The sockets are found among
// the process's open files by their local port, which only the server's own connections have.
void EndConnections(std::uint16_t port) {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) {
            continue;
        }
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
            continue;
        }
        std::uint16_t localPort = 0;
        if (local.ss_family == AF_INET) {
            localPort = ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
        } else if (local.ss_family == AF_INET6) {
            localPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port);
        }
        if (localPort == port) {
            shutdown(fd, SHUT_RDWR);
        }
    }
}

}  // namespace

HttpServer::HttpServer(Handler handler, int timeoutSeconds)
    : _handler(std::move(handler)), _timeoutSeconds(timeoutSeconds) {}

HttpServer::~HttpServer() {
    Stop();
}

std::string HttpServer::BaseUrl() const {
    // A server on every address is reached on the loopback one.
    std::string host = _address == "0.0.0.0" ? "127.0.0.1" : _address == "::" ? "::1" : _address;
    if (host.find(':') != std::string::npos) {
        host = "[" + host + "]";
    }
    return "http://" + host + ":" + std::to_string(_port) + "/";
}

bool HttpServer::Start(const std::string& address, std::uint16_t port, std::string& error) {
    if (_server) {
        error = "the server already runs";
        return false;
    }
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server->set_payload_max_length(kMaxRequestBytes)
        .set_read_timeout(_timeoutSeconds)
        .set_write_timeout(_timeoutSeconds)
        .set_keep_alive_timeout(_timeoutSeconds)
        .set_keep_alive_max_count(kMaxRequestsPerConnection)
        // An answer goes out in several writes (head, body): without this, each waits for
        // the client's delayed acknowledgement (some 40 ms).
        .set_tcp_nodelay(true)
        .set_pre_routing_handler(Screen)
        // Without the library's default SO_REUSEPORT, so that a port in use is refused instead
        // of being shared with whoever holds it.
        .set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        HttpServerResponse answer;
        try {
            answer = _handler(FromLibrary(request));
        } catch (...) {
            // Whatever a handler throws ends that request only.
            engine::Log::Error("services: a request could not be handled (500)");
            answer = {.status = 500, .contentType = "text/plain", .body = {}};
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    };
    // Refusals are logged by status and size only: targets, bodies and headers may carry
    // secrets or personal data.
    server->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        if (response.status >= 400) {
            engine::Log::Warning("services: answered " + std::to_string(response.status) +
                                 " to a " + request.method + " of " +
                                 std::to_string(request.body.size()) + " bytes");
        }
    });
    // Patterns are matched against targets no longer than kMaxTargetBytes (see Screen).
    server->Get(".*", serve);
    server->Post(".*", serve);
    server->set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                     std::exception_ptr) { response.status = 500; });
    const int bound = port == 0 ? server->bind_to_any_port(address)
                                : (server->bind_to_port(address, port) ? port : -1);
    if (bound <= 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port);
        return false;
    }
    _server = std::move(server);
    _address = address;
    _port = static_cast<std::uint16_t>(bound);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    _thread = std::thread([this, ended] {
        _server->listen_after_bind();
        *ended = true;
    });
    // Stop() only reaches a loop that has started (or has already ended).
    while (!_server->is_running() && !*ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void HttpServer::Stop() {
    if (!_server) {
        return;
    }
    _server->stop();
    EndConnections(_port);
    _thread.join();
    _server.reset();
    _address.clear();
    _port = 0;
}

}  // namespace services
