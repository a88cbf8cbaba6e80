#include "net/HttpExchange.h"

#include <utility>

namespace zeph {

HttpExchange::HttpExchange(engine::Http& http, std::string id,
                           std::optional<engine::HttpRequest> request,
                           std::shared_ptr<const ICryption> cryption)
    : _http(http),
      _id(std::move(id)),
      _request(std::move(request)),
      _cryption(std::move(cryption)) {}

// The transfer's callback captures `this`, so it must be cancelled before the members go.
HttpExchange::~HttpExchange() {
    DropTransfer();
}

void HttpExchange::Send(float timeout) {
    if (_send) {
        return;
    }
    _send = true;
    _timeout = timeout;
    if (_request) {
        _transfer = _http.Send(std::move(*_request),
                               [this](const engine::HttpResponse& answer) { _answer = answer; });
        _request.reset();
    }
}

void HttpExchange::Update(float deltaTime) {
    if (_remove || !_send) {
        return;
    }
    // Started with neither transfer nor answer means there was no request to send; the failure
    // surfaces here, not inside Send.
    if (!_transfer && !_answer) {
        _remove = true;
        HandleFailure(false);
        return;
    }
    if (!_answer) {
        _timeout -= deltaTime;
        if (_timeout <= 0) {
            _remove = true;
            _timedOut = true;
            DropTransfer();
            // The handlers are not dropped on this path: ExchangeList queues the error of a
            // timed-out exchange that still holds its success handler.
            HandleFailure(true);
        }
        return;
    }
    _transfer.reset();
    _remove = true;
    const engine::HttpResponse answer = std::move(*_answer);
    _answer.reset();
    HandleAnswer(answer);
    DropHandlers();
}

void HttpExchange::Cancel() {
    _remove = true;
    _cancelled = true;
    DropTransfer();
}

bool HttpExchange::Restart(std::optional<engine::HttpRequest> request,
                           std::shared_ptr<const ICryption> cryption, float timeout) {
    if (!_remove || _cancelled) {
        return false;
    }
    DropTransfer();
    _request = std::move(request);
    _cryption = std::move(cryption);
    _answer.reset();
    _error.reset();
    _remove = false;
    _send = false;
    _timedOut = false;
    Send(timeout);
    return true;
}

void HttpExchange::DropTransfer() {
    if (_transfer) {
        _http.Cancel(*_transfer);
        _transfer.reset();
    }
}

}  // namespace zeph
