#include "net/Request.h"

#include "engine/log/Log.h"
#include "ui/LocalizationManager.h"

#include <utility>

namespace zeph {

Request::Request(engine::Http& http, std::string id, std::optional<engine::HttpRequest> request,
                 std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
                 ErrorHandler errorHandler)
    : _http(http),
      _id(std::move(id)),
      _request(std::move(request)),
      _cryption(std::move(cryption)),
      _callbackHandler(std::move(callbackHandler)),
      _errorHandler(std::move(errorHandler)) {}

Request::~Request() {
    DropTransfer();
}

std::string Request::NetErrorText() {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetString(kNetErrorKey) : std::string(kNetErrorKey);
}

void Request::Send(float timeout) {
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

void Request::Update(float deltaTime) {
    if (_remove || !_send) {
        return;
    }
    if (!_transfer && !_answer) {
        engine::Log::Error("id:" + _id + " not sent: its body could not be encrypted");
        _remove = true;
        HandlerNetError(NetError::kTransportCode);
        return;
    }
    if (!_answer) {
        _timeout -= deltaTime;
        if (_timeout <= 0) {
            _remove = true;
            _timedOut = true;
            DropTransfer();
            engine::Log::Error(NetErrorText());
            HandlerNetError(NetError::kTransportCode);
        }
        return;
    }
    _transfer.reset();
    _remove = true;
    const engine::HttpResponse answer = std::move(*_answer);
    _answer.reset();
    HandleAnswer(answer);
    _callbackHandler = nullptr;
    _errorHandler = nullptr;
}

void Request::Cancel() {
    _remove = true;
    DropTransfer();
}

void Request::HandleAnswer(const engine::HttpResponse& answer) {
    if (!answer.Arrived() || answer.status >= 400) {
        engine::Log::Error(NetErrorText());
        engine::Log::Info("id:" + _id + " failed: status " + std::to_string(answer.status) +
                          (answer.error.empty() ? "" : ", " + answer.error));
        HandlerNetError(NetError::kTransportCode);
        return;
    }
    if (answer.body.size() > kMaxAnswerBytes) {
        engine::Log::Error("id:" + _id + " answer of " + std::to_string(answer.body.size()) +
                           " bytes is too large");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    const std::optional<std::string> plain = _cryption->ConductDecrypt(answer.Text());
    if (!plain) {
        engine::Log::Error("id:" + _id + " answer does not decrypt with the message key");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    HandleEnvelope(*plain);
}

void Request::HandleEnvelope(const std::string& plain) {
    std::string why;
    const std::optional<Response> response = engine::ParseRecord<Response>(plain, &why);
    if (!response) {
        engine::Log::Error("id:" + _id + " answer is not a message envelope: " + why);
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    if (response->status.empty()) {
        engine::Log::Error("id:" + _id + " answer has no status");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    if (response->status == "success") {
        if (AnswerHandler handler = std::exchange(_callbackHandler, nullptr)) {
            handler(response->msg);
        }
        return;
    }
    std::optional<NetError> refusal = engine::ParseRecord<NetError>(response->msg, &why);
    if (!refusal) {
        engine::Log::Error("id:" + _id + " refusal carries no error record: " + why);
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    Fail(std::move(*refusal));
}

void Request::HandlerNetError(std::int32_t code) {
    Fail(NetError{.errorCode = code, .errorMsg = NetErrorText(), .action = 1});
}

void Request::Fail(NetError error) {
    _error = std::move(error);
    if (ErrorHandler handler = std::exchange(_errorHandler, nullptr)) {
        handler();
    }
}

void Request::DropTransfer() {
    if (_transfer) {
        _http.Cancel(*_transfer);
        _transfer.reset();
    }
}

}  // namespace zeph
