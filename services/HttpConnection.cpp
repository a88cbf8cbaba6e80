/*
 * Serves one client socket asynchronously, one request at a time. Received bytes go to the reader,
 * and Proceed picks the next step from the progress it reports: read on, send an interim reply,
 * run the handler or refuse. The handler runs on the shared pool and its answer is posted back to
 * the stream's executor, where the connection's state is changed. Each pending operation holds a
 * shared pointer to the connection, which keeps it alive; it must therefore be owned by one before
 * Start or Shut is called.
 */
#include "services/HttpConnection.h"

#include "engine/log/Log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/write.hpp>

#include <utility>

namespace services {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;

// How long a closing connection's late bytes are read and dropped.
constexpr auto kLingerTime = std::chrono::seconds(1);

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The limits a connection's reader enforces.
constexpr HttpRequestReader::Limits kReaderLimits{.maxHeadBytes = HttpServer::kMaxHeadBytes,
                                                  .maxTargetBytes = HttpServer::kMaxTargetBytes,
                                                  .maxBodyBytes = HttpServer::kMaxRequestBytes};

// The handler's answer to `request`; 500 for whatever it throws, which ends that request only.
HttpServerResponse Handle(const HttpServer::Handler& handler, const HttpServerRequest& request) {
    // Runs on a pool thread; an exception let through would end the task before an answer is
    // posted back, and the client would get none.
    try {
        return handler(request);
    } catch (...) {
        engine::Log::Error("services: a request could not be handled (500)");
        return {.status = 500, .contentType = "text/plain", .body = {}};
    }
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket,
                               std::shared_ptr<HttpConnections> connections)
    : _connections(std::move(connections)), _stream(std::move(socket)), _reader(kReaderLimits) {
    boost::beast::error_code failure;
    // Read once while the socket is fresh, through the overload that reports an error instead of
    // throwing, since the client may already be gone.
    const auto peer = _stream.socket().remote_endpoint(failure);
    if (!failure) {
        _remoteAddress = peer.address().to_string();
    }
    // An answer goes out at once instead of waiting for the client's acknowledgement.
    _stream.socket().set_option(asio::ip::tcp::no_delay(true), failure);
}

// The last reference may be dropped on any thread, a pool thread included, so the shared set is
// changed under its mutex.
HttpConnection::~HttpConnection() {
    const std::lock_guard lock(_connections->mutex);
    _connections->open.erase(this);
}

// Times the first request's head from here, not from its first byte, so a client that connects and
// stays silent is dropped too.
void HttpConnection::Start() {
    asio::dispatch(_stream.get_executor(), [self = shared_from_this()] {
        self->_deadline = Clock::now() + self->_connections->limits.head;
        self->Proceed(self->_reader.State());
    });
}

// Can be called from another thread: the close is posted to the stream's executor and does not run
// beside a handler there.
void HttpConnection::Shut() {
    asio::post(_stream.get_executor(), [self = shared_from_this()] { self->Close(); });
}

// Sets a deadline only when the progress changes, comparing with the previous value before storing
// the new one. More bytes of the same head or body do not extend it, so a client sending one byte
// at a time still runs out of time.
void HttpConnection::Proceed(Progress progress) {
    if (_closed) {
        return;
    }
    const auto& limits = _connections->limits;
    if (progress == Progress::Head && _progress == Progress::Idle && _served > 0) {
        // A later request's head is timed from its first byte.
        _deadline = Clock::now() + limits.head;
    } else if (progress == Progress::Body && _progress != Progress::Body) {
        // Also reached straight from Idle, when one read brings the whole head and part of the
        // body.
        _deadline = Clock::now() + limits.body;
    }
    _progress = progress;
    switch (progress) {
        case Progress::Idle:
        case Progress::Head:
            ReadMore();
            break;
        case Progress::Body:
            // The interim reply is sent at most once for each request; after it, the body is read
            // normally.
            if (_reader.ExpectsContinue() && !_continued) {
                SendContinue();
            } else {
                ReadMore();
            }
            break;
        case Progress::Complete:
            Dispatch();
            break;
        case Progress::Refused:
            engine::Log::Warning("services: refused a request with " +
                                 std::to_string(_reader.RefusalStatus()));
            // Closes after the answer, as the reader cannot go on behind a refused request. The 11
            // is Beast's notation for HTTP/1.1.
            Answer({.status = _reader.RefusalStatus(), .contentType = "text/plain", .body = {}},
                   false, 11);
            break;
    }
}

void HttpConnection::ReadMore() {
    // An absolute time, so repeated reads share one deadline.
    _stream.expires_at(_deadline);
    _stream.async_read_some(
        asio::buffer(_input),
        [self = shared_from_this()](boost::beast::error_code failure, std::size_t bytes) {
            if (failure) {
                // The client closed, or the deadline passed (the stream closed the socket).
                self->Close();
                return;
            }
            self->Proceed(self->_reader.Feed(std::string_view(self->_input.data(), bytes)));
        });
}

// No read is started while the handler works. The request and its settings are copied out first,
// so the pool thread does not touch the reader.
void HttpConnection::Dispatch() {
    if (_connections->stopping) {
        Close();
        return;
    }
    HttpServerRequest request = _reader.Request();
    request.remoteAddress = _remoteAddress;
    const bool keepAlive = _reader.KeepAlive();
    const int version = _reader.Version();
    asio::post(_connections->pool, [self = shared_from_this(), request = std::move(request),
                                    keepAlive, version] {
        HttpServerResponse response = Handle(self->_connections->handler, request);
        if (response.status >= 400) {
            // By status and size only: targets, bodies and headers may carry secrets or
            // personal data.
            engine::Log::Warning("services: answered " + std::to_string(response.status) +
                                 " to a " + request.method + " of " +
                                 std::to_string(request.body.size()) + " bytes");
        }
        // Back to the executor, because Answer uses the stream and members that are not locked.
        asio::post(self->_stream.get_executor(),
                   [self, response = std::move(response), keepAlive, version] {
                       self->Answer(response, keepAlive, version);
                   });
    });
}

void HttpConnection::Answer(const HttpServerResponse& response, bool keepAlive, int version) {
    // The connection may have been closed while the handler was running; the answer is then
    // dropped.
    if (_closed) {
        return;
    }
    ++_served;
    // The counter is raised first, so the answer that reaches the limit is itself the last one and
    // tells the client so.
    const bool again =
        keepAlive && !_connections->stopping && _served < HttpServer::kMaxRequestsPerConnection;
    // Cleared so that no header of the previous answer remains. It is a member because the write
    // refers to it until it completes.
    _answer = {};
    _answer.version(version);
    _answer.result(static_cast<unsigned>(response.status));
    _answer.set(http::field::content_type, response.contentType);
    _answer.body() = response.body;
    _answer.keep_alive(again);
    // Derives the length header from the body, so it must follow the body's assignment.
    _answer.prepare_payload();
    _stream.expires_after(_connections->limits.answer);
    http::async_write(_stream, _answer,
                      [self = shared_from_this(), again, keepAlive](
                          boost::beast::error_code failure, std::size_t) {
                          if (failure) {
                              self->Close();
                          } else if (!again) {
                              self->End(keepAlive);
                          } else {
                              self->_deadline = Clock::now() + self->_connections->limits.idle;
                              // Reset before Proceed, so that the next request counts as new. Next
                              // may already hold bytes that came with the previous request, in
                              // which case its progress is past Idle at once.
                              self->_progress = Progress::Idle;
                              self->_continued = false;
                              self->Proceed(self->_reader.Next());
                          }
                      });
}

void HttpConnection::SendContinue() {
    _continued = true;
    _stream.expires_at(_deadline);
    asio::async_write(_stream, asio::buffer(kContinue.data(), kContinue.size()),
                      [self = shared_from_this()](boost::beast::error_code failure, std::size_t) {
                          if (failure) {
                              self->Close();
                          } else {
                              self->ReadMore();
                          }
                      });
}

// Closing a socket with unread bytes can make TCP reset the connection and destroy the answer on
// its way. If the client may still be sending, or that cannot be told, the connection lingers
// instead.
void HttpConnection::End(bool clientWouldGoOn) {
    boost::beast::error_code failure;
    const std::size_t unread = _stream.socket().available(failure);
    if (clientWouldGoOn || _progress == Progress::Refused || failure || unread > 0) {
        Linger();
    } else {
        Close();
    }
}

void HttpConnection::Linger() {
    boost::beast::error_code ignored;
    // Ends only the sending side: the client sees the end of the answer while its late bytes are
    // still received.
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    _deadline = Clock::now() + kLingerTime;
    Drain();
}

// Reads and drops until the client closes or the deadline set by Linger passes; the deadline is
// not renewed between reads.
void HttpConnection::Drain() {
    _stream.expires_at(_deadline);
    _stream.async_read_some(
        asio::buffer(_input),
        [self = shared_from_this()](boost::beast::error_code failure, std::size_t) {
            if (failure) {
                self->Close();
            } else {
                self->Drain();
            }
        });
}

void HttpConnection::Close() {
    if (_closed) {
        return;
    }
    // Set before the stream is closed: operations cancelled by that complete with an error and
    // call Close again, which then returns at once.
    _closed = true;
    boost::beast::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _stream.close();
}

}  // namespace services
