// The game server's port under load, over loopback, with real encrypted messages: "connect" (a
// new session each time) and "addadcount" (a counted video in an open session), sent by 50 and
// 200 concurrent clients with connections kept alive and with a new connection per request.
// Each run reports requests per second, failed requests and the 99th-percentile latency. Then,
// with 500 slow clients (a byte of a head every 3 s) and 16 idle kept-alive connections held
// open, the latency of fresh clients' "connect" on new connections.
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "services/MessageCipher.h"
#include "services/ServicesHost.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "5f3a9c1e7b2d4086";
constexpr const char* kSecret = "0c9d2e7f41a86b35d0e4f79a1c6b2853";
constexpr auto kRunTime = std::chrono::seconds(3);
constexpr int kClientThreads = 4;

// The services on a free loopback port, with an open-file limit fit for hundreds of clients.
struct Services {
    Services() {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        // A line per connect would swamp the terminal: the log goes where a server's goes.
        engine::Log::SetFile("/dev/null");
        services::ServicesOptions options;
        options.messageKey = kKey;
        options.realNameAppSecret = kSecret;
        std::string error;
        if (!host.Start(options, error)) {
            throw std::runtime_error(error);
        }
        const std::string url = host.Addresses().gameServerUrl;
        port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    }

    services::ServicesHost host;
    std::uint16_t port = 0;
};

Services& Running() {
    static Services services;
    return services;
}

// The bytes of a POST of `body` to `/id`, on a connection kept alive or not.
std::string Post(const std::string& id, const std::string& headers, const std::string& body,
                 bool keepAlive) {
    return "POST /" + id + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
           (keepAlive ? "" : "Connection: close\r\n") +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string ConnectBody(const std::string& player) {
    return services::MessageCipher::Encrypt(
        kKey, engine::Json{{"playerId", player}, {"gameId", "zeph"}}.dump());
}

// The decrypted "msg" of a game-server answer under `key`; empty when it is no success.
engine::Json Message(const std::string& body, const std::string& key) {
    const auto plain = services::MessageCipher::Decrypt(key, body);
    const auto envelope = engine::Json::parse(plain.value_or("{}"), nullptr, false);
    if (!envelope.is_object() || envelope.value("status", "") != "success") {
        return {};
    }
    return engine::Json::parse(envelope.value("msg", "{}"), nullptr, false);
}

// One exchange on a connection of its own, blocking: the answer's body, or "" on failure.
std::string ExchangeOnce(std::uint16_t port, const std::string& request) {
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code failure;
    socket.connect({asio::ip::make_address("127.0.0.1"), port}, failure);
    asio::write(socket, asio::buffer(request), failure);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    http::read(socket, buffer, answer, failure);
    return failure || answer.result_int() != 200 ? std::string() : answer.body();
}

// What one load run measured.
struct Measured {
    std::int64_t answered = 0;
    std::int64_t failed = 0;
    std::vector<double> latencies;  // milliseconds, one per request
};

// One client: sends its request again and again until the run ends, on one connection kept
// alive or on a new connection each time, timing each from its start (connecting included) to
// the whole answer.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(asio::io_context& io, tcp::endpoint server, std::string request, bool keepAlive,
           Clock::time_point end)
        : _socket(io),
          _server(server),
          _request(std::move(request)),
          _keepAlive(keepAlive),
          _end(end) {}

    void Begin() {
        if (Clock::now() >= _end) {
            return;
        }
        _start = Clock::now();
        if (_socket.is_open()) {
            Write();
            return;
        }
        _socket.async_connect(_server, [self = shared_from_this()](boost::system::error_code e) {
            if (e) {
                self->Fail();
            } else {
                self->_socket.set_option(tcp::no_delay(true), e);
                self->Write();
            }
        });
    }

    const Measured& Result() const { return _measured; }

private:
    void Write() {
        asio::async_write(_socket, asio::buffer(_request),
                          [self = shared_from_this()](boost::system::error_code e, std::size_t) {
                              if (e) {
                                  self->Fail();
                              } else {
                                  self->Read();
                              }
                          });
    }

    void Read() {
        _answer = {};
        http::async_read(
            _socket, _buffer, _answer,
            [self = shared_from_this()](boost::system::error_code e, std::size_t) {
                if (e || self->_answer.result_int() != 200 || self->_answer.body().empty()) {
                    self->Fail();
                    return;
                }
                const std::chrono::duration<double, std::milli> took = Clock::now() - self->_start;
                self->_measured.latencies.push_back(took.count());
                ++self->_measured.answered;
                if (!self->_keepAlive || !self->_answer.keep_alive()) {
                    self->Reset();
                }
                self->Begin();
            });
    }

    void Fail() {
        ++_measured.failed;
        Reset();
        Begin();
    }

    void Reset() {
        boost::system::error_code ignored;
        _socket.close(ignored);
        _buffer.clear();
    }

    tcp::socket _socket;
    tcp::endpoint _server;
    std::string _request;
    bool _keepAlive;
    Clock::time_point _end;
    Clock::time_point _start;
    boost::beast::flat_buffer _buffer;
    http::response<http::string_body> _answer;
    Measured _measured;
};

// Runs `clients` clients, client i sending request(i), for kRunTime.
template <typename Request>
Measured RunLoad(int clients, bool keepAlive, Request request) {
    asio::io_context io;
    const tcp::endpoint server(asio::ip::make_address("127.0.0.1"), Running().port);
    const auto end = Clock::now() + kRunTime;
    std::vector<std::shared_ptr<Client>> all;
    for (int i = 0; i < clients; ++i) {
        all.push_back(std::make_shared<Client>(io, server, request(i), keepAlive, end));
        all.back()->Begin();
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < kClientThreads; ++i) {
        threads.emplace_back([&io] { io.run(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Measured total;
    for (const auto& client : all) {
        total.answered += client->Result().answered;
        total.failed += client->Result().failed;
        total.latencies.insert(total.latencies.end(), client->Result().latencies.begin(),
                               client->Result().latencies.end());
    }
    return total;
}

double Percentile(std::vector<double> values, double part) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(part * static_cast<double>(values.size() - 1))];
}

void Report(benchmark::State& state, const Measured& measured) {
    const double seconds = std::chrono::duration<double>(kRunTime).count();
    state.counters["req_per_s"] = static_cast<double>(measured.answered) / seconds;
    state.counters["failed"] = static_cast<double>(measured.failed);
    state.counters["p50_ms"] = Percentile(measured.latencies, 0.50);
    state.counters["p99_ms"] = Percentile(measured.latencies, 0.99);
}

// Arguments: concurrent clients, keep-alive (1) or a connection per request (0).
void BM_Connect(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    for (auto _ : state) {
        Report(state, RunLoad(clients, keepAlive, [keepAlive](int i) {
                   return Post("connect", "", ConnectBody("bench-connect-" + std::to_string(i)),
                               keepAlive);
               }));
    }
}

void BM_AddAdCount(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    // Each client reports videos in a session of its own player.
    std::vector<std::string> requests;
    for (int i = 0; i < clients; ++i) {
        const std::string key = kKey;
        const auto session = Message(
            ExchangeOnce(Running().port,
                         Post("connect", "", ConnectBody("bench-ads-" + std::to_string(i)), false)),
            key);
        if (!session.contains("token")) {
            state.SkipWithError("no session opened");
            return;
        }
        const engine::Json video = {{"adType", 1}, {"aAdInfo", engine::Json::object()}};
        requests.push_back(Post(
            "addadcount", "token: " + session["token"].get<std::string>() + "\r\n",
            services::MessageCipher::Encrypt(session["signKey"].get<std::string>(), video.dump()),
            keepAlive));
    }
    for (auto _ : state) {
        Report(state, RunLoad(clients, keepAlive, [&requests](int i) { return requests[i]; }));
    }
}

BENCHMARK(BM_Connect)
    ->ArgsProduct({{50, 200}, {1, 0}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_AddAdCount)
    ->ArgsProduct({{50, 200}, {1, 0}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// A raw client connection of the held ones.
struct Held {
    explicit Held(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
};

// With 500 slow clients (a byte every 3 s, each head arriving for longer than a fresh client
// waits) and 16 idle kept-alive connections open, fresh clients' connects on new connections.
void BM_FreshConnectWhileHeld(benchmark::State& state) {
    constexpr int kSlow = 500;
    constexpr int kIdle = 16;
    constexpr int kFresh = 110;
    const std::uint16_t port = Running().port;
    for (auto _ : state) {
        asio::io_context io;
        const tcp::endpoint server(asio::ip::make_address("127.0.0.1"), port);
        std::vector<std::unique_ptr<Held>> held;
        boost::system::error_code failure;
        const std::string slowHead = Post("connect", "", ConnectBody("bench-slow"), true);
        for (int i = 0; i < kSlow; ++i) {
            held.push_back(std::make_unique<Held>(io));
            held.back()->socket.connect(server, failure);
            asio::write(held.back()->socket, asio::buffer(slowHead.data(), 1), failure);
        }
        for (int i = 0; i < kIdle; ++i) {
            held.push_back(std::make_unique<Held>(io));
            auto& socket = held.back()->socket;
            socket.connect(server, failure);
            asio::write(socket, asio::buffer(Post("connect", "", ConnectBody("bench-idle"), true)),
                        failure);
            boost::beast::flat_buffer buffer;
            http::response<http::string_body> answer;
            http::read(socket, buffer, answer, failure);
        }
        std::atomic<bool> trickling = true;
        // The slow clients' next byte every 3 s while the fresh clients are timed.
        std::thread trickle([&] {
            std::size_t sent = 1;
            auto next = Clock::now() + std::chrono::seconds(3);
            while (trickling) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (Clock::now() < next) {
                    continue;
                }
                for (int i = 0; i < kSlow; ++i) {
                    boost::system::error_code ignored;
                    asio::write(held[i]->socket, asio::buffer(slowHead.data() + sent, 1), ignored);
                }
                ++sent;
                next += std::chrono::seconds(3);
            }
        });
        // The idle connections are closed by the server's idle time-out after 2 s: until then all
        // 516 are open.
        const auto allOpen = Clock::now() + std::chrono::milliseconds(1800);
        std::vector<double> latencies;
        std::vector<double> whileAllOpen;
        int failed = 0;
        for (int i = 0; i < kFresh; ++i) {
            const auto start = Clock::now();
            const std::string body = ExchangeOnce(
                port, Post("connect", "", ConnectBody("bench-fresh-" + std::to_string(i)), false));
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            latencies.push_back(took.count());
            if (start < allOpen) {
                whileAllOpen.push_back(took.count());
            }
            failed += Message(body, kKey).contains("token") ? 0 : 1;
            // Spread over 4.4 s: past the slow clients' second byte, within their heads' 5 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        trickling = false;
        trickle.join();
        state.counters["failed"] = failed;
        state.counters["p50_ms"] = Percentile(latencies, 0.5);
        state.counters["p99_ms"] = Percentile(latencies, 0.99);
        state.counters["max_ms"] = Percentile(latencies, 1.0);
        state.counters["all_open_max_ms"] = Percentile(whileAllOpen, 1.0);
    }
}
BENCHMARK(BM_FreshConnectWhileHeld)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
