/*
 * Turns the outcome of one HTTP exchange into at most one call of a message's success or error
 * handler. An answer passes the session check, the status and size checks, decryption and envelope
 * parsing in that order, and the first step that fails ends it with an error. A lost session
 * instead parks the message, handlers kept, until it is sent again or FailLostSession ends it.
 */
#include "net/Request.h"

#include "engine/log/Log.h"
#include "ui/LocalizationManager.h"

#include <utility>

namespace zeph {

Request::Request(engine::Http& http, std::string id, std::optional<engine::HttpRequest> request,
                 std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
                 ErrorHandler errorHandler)
    : HttpExchange(http, std::move(id), std::move(request), std::move(cryption)),
      _callbackHandler(std::move(callbackHandler)),
      _errorHandler(std::move(errorHandler)) {}

std::string Request::NetErrorText() {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetString(kNetErrorKey) : std::string(kNetErrorKey);
}

void Request::HandleFailure(bool timedOut) {
    if (timedOut) {
        engine::Log::Error(NetErrorText());
    } else {
        engine::Log::Error("id:" + Id() + " not sent: its body could not be encrypted");
    }
    HandlerNetError(NetError::kTransportCode);
}

void Request::DropHandlers() {
    // Without this return a message parked by HandleAnswer would lose its handlers, and the answer
    // to its resend would reach nobody.
    if (_awaitingResend) {
        return;  // kept for the message sent again
    }
    _callbackHandler = nullptr;
    _errorHandler = nullptr;
    _sessionLost = nullptr;
}

void Request::FailLostSession() {
    // Cleared first, since DropHandlers returns early while the flag is set and would keep the
    // handlers.
    _awaitingResend = false;
    HandlerNetError(NetError::kTransportCode);
    DropHandlers();
}

void Request::HandleAnswer(const engine::HttpResponse& answer) {
    _awaitingResend = false;
    if (answer.Arrived() && answer.status == kSessionLostStatus && _sessionLost) {
        engine::Log::Info("id:" + Id() + " found its session lost; it waits to be sent again");
        // Set before the callback, so that a FailLostSession made inside it is not overwritten
        // afterwards.
        _awaitingResend = true;
        // Emptied before the call: a second 401 then skips this branch and fails below as a status
        // of 400 or more.
        std::exchange(_sessionLost, nullptr)();
        return;
    }
    if (!answer.Arrived() || answer.status >= 400) {
        engine::Log::Error(NetErrorText());
        engine::Log::Info("id:" + Id() + " failed: status " + std::to_string(answer.status) +
                          (answer.error.empty() ? "" : ", " + answer.error));
        HandlerNetError(NetError::kTransportCode);
        return;
    }
    // Measured on the body as received, before decryption: 1048576 bytes pass, 1048577 fail.
    if (answer.body.size() > kMaxAnswerBytes) {
        engine::Log::Error("id:" + Id() + " answer of " + std::to_string(answer.body.size()) +
                           " bytes is too large");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    const std::optional<std::string> plain = Cipher().ConductDecrypt(answer.Text());
    if (!plain) {
        engine::Log::Error("id:" + Id() + " answer does not decrypt with the message key");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    HandleEnvelope(*plain);
}

void Request::HandleEnvelope(const std::string& plain) {
    // Lengths only in the logs: answers may carry tokens, keys and balances.
    const std::optional<Response> response = engine::ParseRecord<Response>(plain);
    if (!response) {
        engine::Log::Error("id:" + Id() + " answer is not a message envelope (" +
                           std::to_string(plain.size()) + " bytes)");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    if (response->status.empty()) {
        engine::Log::Error("id:" + Id() + " answer has no status");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    if (response->status == "success") {
        // Moved out before the call, so HoldsAnswerHandler is already false while the handler
        // runs; with no handler the success passes silently.
        if (AnswerHandler handler = std::exchange(_callbackHandler, nullptr)) {
            handler(response->msg);
        }
        return;
    }
    // Every status but "success" counts as a refusal, and its msg must itself parse as a NetError.
    std::optional<NetError> refusal = engine::ParseRecord<NetError>(response->msg);
    if (!refusal) {
        engine::Log::Error("id:" + Id() + " refusal carries no error record (" +
                           std::to_string(response->msg.size()) + " bytes)");
        HandlerNetError(NetError::kBadAnswerCode);
        return;
    }
    Fail(std::move(*refusal));
}

void Request::HandlerNetError(std::int32_t code) {
    Fail(NetError{.errorCode = code, .errorMsg = NetErrorText(), .action = 1});
}

// The error is stored first so the handler can read it; a later failure replaces the error but
// finds no handler left to call.
void Request::Fail(NetError error) {
    SetError(std::move(error));
    if (ErrorHandler handler = std::exchange(_errorHandler, nullptr)) {
        handler();
    }
}

}  // namespace zeph
