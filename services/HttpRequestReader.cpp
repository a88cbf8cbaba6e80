#include "services/HttpRequestReader.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <utility>

namespace services {

namespace http = boost::beast::http;

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

}  // namespace

struct HttpRequestReader::Parser {
    http::request_parser<http::string_body> parser;
};

HttpRequestReader::HttpRequestReader(const Limits& limits) : _limits(limits) {
    Next();
}

HttpRequestReader::~HttpRequestReader() = default;

HttpRequestReader::Progress HttpRequestReader::Feed(std::string_view bytes) {
    if (_state == Progress::Refused) {
        return _state;
    }
    _buffer.append(bytes);
    return _state == Progress::Complete ? _state : Read();
}

HttpRequestReader::Progress HttpRequestReader::Next() {
    if (_state == Progress::Refused) {
        return _state;
    }
    _parser = std::make_unique<Parser>();
    _parser->parser.header_limit(static_cast<std::uint32_t>(_limits.maxHeadBytes));
    _parser->parser.body_limit(_limits.maxBodyBytes);
    // The parser stops after the head, so that the head is screened before any body is read.
    _parser->parser.eager(false);
    _scanned = 0;
    _state = Progress::Idle;
    _request = {};
    _keepAlive = false;
    _version = 11;
    _expectsContinue = false;
    return Read();
}

HttpRequestReader::Progress HttpRequestReader::Read() {
    if (_state == Progress::Idle || _state == Progress::Head) {
        if (_buffer.empty()) {
            return _state;
        }
        _state = Progress::Head;
        // Only the part of the buffer a head may fill is searched, from where the last search
        // stopped (less the end-of-head's length, which may straddle the two).
        const std::string_view window =
            std::string_view(_buffer).substr(0, std::min(_buffer.size(), _limits.maxHeadBytes));
        const std::size_t from = _scanned < kEndOfHead.size() ? 0 : _scanned - kEndOfHead.size();
        const std::size_t end = window.find(kEndOfHead, from);
        if (end == std::string_view::npos) {
            _scanned = window.size();
            if (window.size() >= _limits.maxHeadBytes) {
                // A request line that alone fills the head's room carries a target too long.
                Refuse(window.find("\r\n") == std::string_view::npos ? 414 : 431);
            }
            return _state;
        }
        ReadHead(end + kEndOfHead.size());
        if (_state == Progress::Refused) {
            return _state;
        }
        _state = Progress::Body;
    }
    auto& parser = _parser->parser;
    while (_state == Progress::Body && !parser.is_done() && !_buffer.empty()) {
        boost::beast::error_code failure;
        const std::size_t used =
            parser.put(boost::asio::const_buffer(_buffer.data(), _buffer.size()), failure);
        _buffer.erase(0, used);
        if (failure && failure != http::error::need_more) {
            Refuse(failure == http::error::body_limit ? 413 : 400);
        } else if (used == 0) {
            break;
        }
    }
    if (_state == Progress::Body && parser.is_done()) {
        Finish();
    }
    return _state;
}

void HttpRequestReader::ReadHead(std::size_t headBytes) {
    auto& parser = _parser->parser;
    boost::beast::error_code failure;
    const std::size_t used =
        parser.put(boost::asio::const_buffer(_buffer.data(), headBytes), failure);
    if (failure) {
        Refuse(failure == http::error::body_limit     ? 413
               : failure == http::error::header_limit ? 431
                                                      : 400);
        return;
    }
    if (used != headBytes || !parser.is_header_done()) {
        Refuse(400);
        return;
    }
    _buffer.erase(0, used);
    const auto& head = parser.get();
    const boost::beast::string_view target = head.target();
    // Refuses what the handlers must never see, and what the caps could not bound once read:
    // bodies sent in chunks or compressed (their stored size is not the size announced).
    if (target.size() > _limits.maxTargetBytes) {
        Refuse(414);
    } else if (target.empty() || target.front() != '/') {
        Refuse(400);
    } else if (head.count(http::field::transfer_encoding) != 0) {
        Refuse(411);
    } else if (head.count(http::field::content_encoding) != 0) {
        Refuse(415);
    } else if (head.method() != http::verb::get && head.method() != http::verb::post) {
        Refuse(405);
    } else {
        _expectsContinue = boost::beast::iequals(head[http::field::expect], "100-continue");
    }
}

void HttpRequestReader::Finish() {
    auto message = _parser->parser.release();
    _request.method = std::string(message.method_string());
    _request.target = std::string(message.target());
    for (const auto& field : message) {
        _request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    _request.body = std::move(message.body());
    _keepAlive = message.keep_alive();
    _version = static_cast<int>(message.version());
    _state = Progress::Complete;
}

void HttpRequestReader::Refuse(int status) {
    _refusal = status;
    _state = Progress::Refused;
    _buffer.clear();
}

}  // namespace services
