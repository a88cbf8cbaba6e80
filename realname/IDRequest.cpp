/*
 * Turns the outcome of one HTTP exchange into a single handler call. HandleAnswer checks
 * transport, size, decryption and parsing in turn, and any of these failing goes through Fail, as
 * HandleFailure does. A refusal by the service skips Fail and passes its own code to CallError.
 */
#include "realname/IDRequest.h"

#include "engine/log/Log.h"
#include "net/Request.h"
#include "realname/CheckIDResp.h"

#include <utility>

namespace zeph {

IDRequest::IDRequest(engine::Http& http, std::string path,
                     std::optional<engine::HttpRequest> request,
                     std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
                     ErrorHandler errorHandler)
    : HttpExchange(http, std::move(path), std::move(request), std::move(cryption)),
      _callbackHandler(std::move(callbackHandler)),
      _errorHandler(std::move(errorHandler)) {}

void IDRequest::HandleFailure(bool timedOut) {
    Fail(timedOut ? "HandleTimeout:" + Request::NetErrorText()
                  : "HandleResponse:" + Request::NetErrorText());
}

void IDRequest::HandleAnswer(const engine::HttpResponse& answer) {
    if (!answer.Arrived() || answer.status >= 400) {
        engine::Log::Info(Id() + " failed: status " + std::to_string(answer.status));
        Fail("HandleResponse:" + Request::NetErrorText());
        return;
    }
    // Lengths only in the logs: answers carry names and ID-card numbers.
    const std::optional<std::string> plain = answer.body.size() <= kMaxAnswerBytes
                                                 ? Cipher().ConductDecrypt(answer.Text())
                                                 : std::nullopt;
    // Oversized, undecryptable and unparsable answers all end as an empty resp, so one branch
    // below handles the three.
    const std::optional<CheckIDResp> resp =
        plain ? engine::ParseRecord<CheckIDResp>(*plain) : std::nullopt;
    if (!resp) {
        engine::Log::Error(Id() + " answer is unreadable (" + std::to_string(answer.body.size()) +
                           " bytes)");
        Fail("HandleResponse:" + Request::NetErrorText());
        return;
    }
    // The service did answer, so its code is passed on unchanged and no client-side NetError is
    // recorded.
    if (resp->code != 0) {
        CallError(resp->code);
        return;
    }
    // The member is emptied before the call, so a handler runs at most once and HoldsAnswerHandler
    // is already false while it runs.
    if (AnswerHandler handler = std::exchange(_callbackHandler, nullptr)) {
        handler(resp->data);
    }
}

void IDRequest::Fail(const std::string& logText) {
    engine::Log::Error(logText);
    // The error is recorded before the handler is called, so it is in place by the time the
    // handler runs.
    SetError(NetError{.errorCode = kFailureCode, .errorMsg = logText, .action = 1});
    CallError(kFailureCode);
}

void IDRequest::CallError(std::int32_t code) {
    if (ErrorHandler handler = std::exchange(_errorHandler, nullptr)) {
        handler(code);
    }
}

void IDRequest::DropHandlers() {
    _callbackHandler = nullptr;
    _errorHandler = nullptr;
}

}  // namespace zeph
