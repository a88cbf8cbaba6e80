#pragma once

#include "services/HttpRequestReader.h"
#include "services/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace services {

class HttpConnection;

// What every connection of one running server shares.
struct HttpConnections {
    HttpConnections(HttpServer::Handler answer, const HttpServer::Limits& caps,
                    boost::asio::thread_pool::executor_type handlers)
        : handler(std::move(answer)), limits(caps), pool(std::move(handlers)) {}

    HttpServer::Handler handler;                   // answers complete requests
    HttpServer::Limits limits;                     // deadlines and the connection cap
    boost::asio::thread_pool::executor_type pool;  // runs the handler
    std::atomic<bool> stopping = false;            // the server stops: nothing more is served
    std::mutex mutex;                              // guards `open`
    std::unordered_map<const HttpConnection*, std::weak_ptr<HttpConnection>> open;  // by address
};

// One accepted connection: reads its requests within their deadlines, has each complete one
// answered on the handler pool and writes the answers in order, then waits (briefly) for the
// next request. Everything it does runs on its own strand.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // A connection on `socket` (whose executor is its strand), counted among `connections`.
    HttpConnection(boost::asio::ip::tcp::socket socket,
                   std::shared_ptr<HttpConnections> connections);
    // Leaves the open connections.
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Starts reading its first request; its head's deadline runs from now.
    void Start();
    // Closes the connection at once, from any thread.
    void Shut();

private:
    using Progress = HttpRequestReader::Progress;

    // Acts on how far the current request has come: deadlines, reading, answering.
    void Proceed(Progress progress);
    // Reads more bytes before the current deadline.
    void ReadMore();
    // Has the complete request answered on the handler pool.
    void Dispatch();
    // Writes `response`; the connection then reads the next request when `keepAlive` allows.
    void Answer(const HttpServerResponse& response, bool keepAlive, int version);
    // Tells the client to send the body it holds back.
    void SendContinue();
    // Ends the connection after its last answer: at once when the client asked for that and
    // sent nothing more; else lingering.
    void End(bool clientWouldGoOn);
    // Ends the connection after its last answer: stops sending, reads and drops what the client
    // still sends for a moment (closing on unread bytes would reset the connection and could
    // destroy the answer in flight), then closes.
    void Linger();
    // Reads and drops bytes until the client closes or the linger deadline passes.
    void Drain();
    // Closes the socket.
    void Close();

    std::shared_ptr<HttpConnections> _connections;  // the server's shared state
    boost::beast::tcp_stream _stream;               // the socket and its deadline
    std::string _remoteAddress;                     // the peer's IP address
    HttpRequestReader _reader;                      // reads the requests
    std::array<char, 16 * 1024> _input{};           // one read's bytes
    boost::beast::http::response<boost::beast::http::string_body> _answer;  // being written
    std::chrono::steady_clock::time_point _deadline;  // the current read's deadline
    Progress _progress = Progress::Idle;              // as of the last read
    std::size_t _served = 0;                          // requests answered
    bool _continued = false;                          // "100 Continue" sent
    bool _closed = false;                             // the socket is closed
};

}  // namespace services
