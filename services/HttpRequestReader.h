#pragma once

#include "services/HttpServerRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace services {

// Reads HTTP/1.x requests from the bytes of one connection, however they are split: bytes are
// fed as they arrive and the reader says how far the current request has come. The head is
// parsed only once it is whole (its blank line has arrived), so the same bytes give the same
// requests and refusals whether they come at once or one by one. Bytes after a complete request
// are kept for the next one (pipelining).
class HttpRequestReader {
public:
    // What the reader refuses beyond.
    struct Limits {
        std::size_t maxHeadBytes;    // request line and header fields, blank line included
        std::size_t maxTargetBytes;  // the request target
        std::size_t maxBodyBytes;    // the body
    };

    // How far the current request has come.
    enum class Progress {
        Idle,      // none of its bytes has arrived
        Head,      // some of its head has arrived
        Body,      // its head is read and accepted, part of its body is missing
        Complete,  // the whole request is read: see Request()
        Refused,   // it cannot be served: see RefusalStatus(); nothing more is read
    };

    explicit HttpRequestReader(const Limits& limits);
    ~HttpRequestReader();
    HttpRequestReader(const HttpRequestReader&) = delete;
    HttpRequestReader& operator=(const HttpRequestReader&) = delete;

    // Takes the next bytes of the connection and reads as far as they go. Bytes fed while a
    // request is complete wait for Next(); bytes fed after a refusal are dropped.
    Progress Feed(std::string_view bytes);
    // Drops the complete request and reads the bytes kept after it as the next one.
    Progress Next();
    // How far the current request has come.
    Progress State() const { return _state; }

    // The request read (no remote address); only when complete.
    const HttpServerRequest& Request() const { return _request; }
    // Whether the complete request lets the connection serve another one (its HTTP version and
    // Connection header).
    bool KeepAlive() const { return _keepAlive; }
    // The complete request's HTTP version: 10 or 11.
    int Version() const { return _version; }
    // Whether the head asked for "100 Continue" before its body is sent; from Body on.
    bool ExpectsContinue() const { return _expectsContinue; }
    // The status a refused request is answered with (400, 405, 411, 413, 414, 415, 431).
    int RefusalStatus() const { return _refusal; }

private:
    struct Parser;

    // Reads the buffered bytes as far as they go.
    Progress Read();
    // Parses the whole head (`headBytes` long, at the start of the buffer) and screens it.
    void ReadHead(std::size_t headBytes);
    // Moves the parsed message into Request().
    void Finish();
    // Ends the request with `status`.
    void Refuse(int status);

    Limits _limits;                    // the caps
    std::unique_ptr<Parser> _parser;   // parses the current request
    std::string _buffer;               // bytes received and not yet parsed
    std::size_t _scanned = 0;          // bytes of the buffer known to hold no end of head
    Progress _state = Progress::Idle;  // how far the current request has come
    HttpServerRequest _request;        // the request read, once complete
    bool _keepAlive = false;           // see KeepAlive()
    int _version = 11;                 // see Version()
    bool _expectsContinue = false;     // see ExpectsContinue()
    int _refusal = 0;                  // see RefusalStatus()
};

}  // namespace services
