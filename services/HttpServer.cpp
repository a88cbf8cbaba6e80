#include "services/HttpServer.h"

#include "engine/log/Log.h"
#include "services/HttpConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <algorithm>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace services {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// How long accepting pauses when the process has no file left for a new connection.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
// Connections taken from the listening socket's queue in one go.
constexpr std::size_t kAcceptBatch = 32;

}  // namespace

// A running server: the I/O loop and its threads, the handler pool, the listening socket and
// the connections' shared state.
struct HttpServer::Running {
    explicit Running(const Handler& handler, const Limits& limits)
        : connections(std::make_shared<HttpConnections>(handler, limits, pool.executor())) {}

    // Accepts the next connection, each on a strand of its own.
    void Accept() {
        acceptor.async_accept(
            asio::make_strand(io), [this](boost::system::error_code failure, tcp::socket socket) {
                if (connections->stopping) {
                    return;
                }
                if (failure) {
                    // Out of files (or another passing failure): accepting again
                    // at once would spin, so it pauses while connections end.
                    pause.expires_after(kAcceptPause);
                    pause.async_wait([this](boost::system::error_code waited) {
                        if (!waited) {
                            Accept();
                        }
                    });
                    return;
                }
                Admit(std::move(socket));
                // Connections that wait already are taken at once, without a
                // trip through the loop each (the socket does not block).
                for (std::size_t more = 1; more < kAcceptBatch; ++more) {
                    boost::system::error_code none;
                    tcp::socket next = acceptor.accept(asio::make_strand(io), none);
                    if (none) {
                        break;
                    }
                    Admit(std::move(next));
                }
                Accept();
            });
    }

    // Serves a new connection, or closes it at once when the cap is reached.
    void Admit(tcp::socket socket) {
        std::shared_ptr<HttpConnection> connection;
        {
            const std::lock_guard lock(connections->mutex);
            if (connections->open.size() >= connections->limits.maxConnections) {
                boost::system::error_code ignored;
                socket.close(ignored);
                return;
            }
            connection = std::make_shared<HttpConnection>(std::move(socket), connections);
            connections->open.emplace(connection.get(), connection);
        }
        connection->Start();
    }

    // Stops accepting and closes every connection; on the acceptor's strand, so no connection
    // is admitted after it.
    void Shut() {
        connections->stopping = true;
        boost::system::error_code ignored;
        acceptor.close(ignored);
        pause.cancel();
        // Taken out under the lock, shut (and perhaps released) outside it: the last owner of a
        // connection that ends meanwhile takes the lock again to leave the open connections.
        std::vector<std::shared_ptr<HttpConnection>> open;
        {
            const std::lock_guard lock(connections->mutex);
            for (const auto& [address, connection] : connections->open) {
                if (auto owner = connection.lock()) {
                    open.push_back(std::move(owner));
                }
            }
        }
        for (const auto& connection : open) {
            connection->Shut();
        }
    }

    asio::io_context io{static_cast<int>(kThreads)};
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    asio::thread_pool pool{kHandlerThreads};
    tcp::acceptor acceptor{asio::make_strand(io)};
    asio::steady_timer pause{acceptor.get_executor()};
    std::shared_ptr<HttpConnections> connections;
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(Handler handler, int timeoutSeconds)
    : HttpServer(std::move(handler),
                 Limits{.head = std::chrono::seconds(timeoutSeconds),
                        .body = std::chrono::seconds(timeoutSeconds),
                        .idle = std::chrono::seconds(std::min(timeoutSeconds, kIdleSeconds)),
                        .answer = std::chrono::seconds(timeoutSeconds),
                        .maxConnections = kMaxConnections}) {}

HttpServer::HttpServer(Handler handler, const Limits& limits)
    : _handler(std::move(handler)), _limits(limits) {}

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
    if (_running) {
        error = "the server already runs";
        return false;
    }
    auto running = std::make_unique<Running>(_handler, _limits);
    boost::system::error_code failure;
    const auto ip = asio::ip::make_address(address, failure);
    const tcp::endpoint endpoint(ip, port);
    auto& acceptor = running->acceptor;
    if (!failure) {
        acceptor.open(endpoint.protocol(), failure);
    }
    // Without SO_REUSEPORT, so that a port in use is refused instead of being shared with
    // whoever holds it.
    if (!failure) {
        acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    }
    if (!failure) {
        acceptor.bind(endpoint, failure);
    }
    if (!failure) {
        acceptor.listen(asio::socket_base::max_listen_connections, failure);
    }
    if (!failure) {
        acceptor.non_blocking(true, failure);
    }
    if (failure) {
        error =
            "cannot listen on " + address + ":" + std::to_string(port) + ": " + failure.message();
        return false;
    }
    _port = acceptor.local_endpoint(failure).port();
    _address = address;
    asio::post(acceptor.get_executor(), [&running = *running] { running.Accept(); });
    for (std::size_t i = 0; i < kThreads; ++i) {
        running->threads.emplace_back([&io = running->io] { io.run(); });
    }
    _running = std::move(running);
    return true;
}

void HttpServer::Stop() {
    if (!_running) {
        return;
    }
    Running& running = *_running;
    std::promise<void> shut;
    asio::post(running.acceptor.get_executor(), [&] {
        running.Shut();
        shut.set_value();
    });
    shut.get_future().wait();
    // Handlers already running finish (their answers go nowhere); then the loop ends once the
    // closed connections have unwound.
    running.pool.join();
    running.work.reset();
    for (auto& thread : running.threads) {
        thread.join();
    }
    _running.reset();
    _address.clear();
    _port = 0;
}

}  // namespace services
