#pragma once

#include "services/HttpServerRequest.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace services {

// Reads one HTTP/1.x request from the bytes of a connection as they arrive: the request line,
// the headers and a body of Content-Length bytes. Anything larger than the size cap, chunked
// bodies and malformed framing are refused with the status to answer.
class HttpRequestReader {
public:
    // Where the reading stands.
    enum class State { NeedMore, Complete, Bad };

    // A reader that refuses requests (head and body together) larger than `maxBytes`.
    explicit HttpRequestReader(std::size_t maxBytes) : _maxBytes(maxBytes) {}

    // Adds received bytes and returns the new state.
    State Feed(std::string_view bytes);
    // The current state.
    State Current() const { return _state; }
    // The request once Complete.
    const HttpServerRequest& Request() const { return _request; }
    // The status to answer once Bad (400, 411, 413, 501).
    int BadStatus() const { return _badStatus; }
    // True once the head asked for "100-continue" and the body has not all arrived; the
    // server answers that interim status once (ContinueSent).
    bool WantsContinue() const { return _wantsContinue && !_continueSent; }
    // Records that the interim answer was sent.
    void ContinueSent() { _continueSent = true; }

private:
    // Parses the head (request line and headers) once it is all there.
    State ParseHead(std::string_view head);
    // Refuses the request with `status`.
    State Refuse(int status);

    std::size_t _maxBytes;           // size cap of the whole request
    std::string _buffer;             // bytes received so far
    HttpServerRequest _request;      // the request being read
    std::size_t _bodyStart = 0;      // offset of the body in _buffer, once the head is read
    std::size_t _bodyLength = 0;     // Content-Length
    State _state = State::NeedMore;  // where the reading stands
    int _badStatus = 0;              // answer when Bad
    bool _headRead = false;          // the head has been parsed
    bool _wantsContinue = false;     // "Expect: 100-continue" was sent
    bool _continueSent = false;      // the interim answer went out
};

}  // namespace services
