/*
 * Assembles one HTTP request from chunks as they arrive. Feed gathers bytes until the empty line,
 * has ParseHead read the request line, headers and body length once, then waits until exactly that
 * many body bytes are there. Complete and Bad are final: later calls return the same state and
 * ignore their bytes.
 */
#include "services/HttpRequestReader.h"

#include <algorithm>
#include <charconv>

namespace services {

namespace {

// End of the head: an empty line.
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// The text without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// True for a header name or method: visible ASCII without separators.
bool IsToken(std::string_view text) {
    constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return c > 32 && c < 127 && kSeparators.find(c) == std::string_view::npos;
    });
}

}  // namespace

HttpRequestReader::State HttpRequestReader::Feed(std::string_view bytes) {
    if (_state != State::NeedMore) {
        return _state;
    }
    // This check keeps the buffer within _maxBytes, so the subtraction cannot wrap, as adding the
    // sizes could. With a limit of 100 and 60 bytes held, 40 more fit and 41 give 413.
    if (bytes.size() > _maxBytes - _buffer.size()) {
        return Refuse(413);
    }
    _buffer.append(bytes);
    if (!_headRead) {
        const auto end = _buffer.find(kHeadEnd);
        if (end == std::string::npos) {
            return _state;
        }
        _bodyStart = end + kHeadEnd.size();
        if (ParseHead(std::string_view(_buffer).substr(0, end)) == State::Bad) {
            return _state;
        }
    }
    if (_buffer.size() - _bodyStart < _bodyLength) {
        return _state;
    }
    if (_buffer.size() - _bodyStart > _bodyLength) {
        return Refuse(400);  // bytes after the body: no pipelining on these connections
    }
    _request.body = _buffer.substr(_bodyStart, _bodyLength);
    _state = State::Complete;
    return _state;
}

HttpRequestReader::State HttpRequestReader::ParseHead(std::string_view head) {
    _headRead = true;
    const auto lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    // Splits at the first and last space: in "POST /connect HTTP/1.1" these are at 4 and 13, which
    // leaves the 8 characters of "/connect" as the target. A single space makes both equal and is
    // refused.
    const auto space1 = line.find(' ');
    const auto space2 = line.rfind(' ');
    if (space1 == std::string_view::npos || space1 == space2) {
        return Refuse(400);
    }
    const std::string_view version = line.substr(space2 + 1);
    _request.method = std::string(line.substr(0, space1));
    _request.target = std::string(line.substr(space1 + 1, space2 - space1 - 1));
    if (!IsToken(_request.method) || _request.target.empty() || _request.target[0] != '/' ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return Refuse(400);
    }
    std::string_view rest = lineEnd == std::string_view::npos ? "" : head.substr(lineEnd + 2);
    bool lengthSeen = false;
    while (!rest.empty()) {
        const auto end = rest.find("\r\n");
        const std::string_view header = rest.substr(0, end);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
        const auto colon = header.find(':');
        // A blank before the colon or a folded continuation line fails here, because a name may
        // hold no blanks.
        if (colon == std::string_view::npos || !IsToken(header.substr(0, colon))) {
            return Refuse(400);
        }
        _request.headers.emplace_back(std::string(header.substr(0, colon)),
                                      std::string(TrimBlanks(header.substr(colon + 1))));
    }
    if (_request.Header("Transfer-Encoding")) {
        return Refuse(501);
    }
    if (const auto length = _request.Header("Content-Length")) {
        const char* last = length->data() + length->size();
        const auto [ptr, ec] = std::from_chars(length->data(), last, _bodyLength);
        // The number must use up the whole value: "12x" stops before last and an overflowing
        // number sets ec, so both give 400.
        if (ec != std::errc() || ptr != last || length->empty()) {
            return Refuse(400);
        }
        lengthSeen = true;
    }
    // Refuses an announced body that cannot fit before more of it is gathered. _bodyStart is
    // within the limit because Feed checked the buffer.
    if (_bodyLength > _maxBytes - _bodyStart) {
        return Refuse(413);
    }
    if (_request.method == "POST" && !lengthSeen) {
        return Refuse(411);
    }
    // Reached only when the head has passed the checks above, so a refused head leaves
    // _wantsContinue untouched.
    const auto expect = _request.Header("Expect");
    _wantsContinue = expect && *expect == "100-continue";
    return _state;
}

HttpRequestReader::State HttpRequestReader::Refuse(int status) {
    _badStatus = status;
    _state = State::Bad;
    return _state;
}

}  // namespace services
