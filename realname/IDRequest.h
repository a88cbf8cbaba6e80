#pragma once

#include "net/HttpExchange.h"
#include "realname/IDInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zeph {

// One request to the real-name service under way. A `code` 0 answer calls the answer handler
// with its record; a refusal calls the error handler with the service's code; a time-out, a
// transport failure or an answer that does not read calls it with 1001.
class IDRequest : public HttpExchange {
public:
    // Called with the record of a successful answer.
    using AnswerHandler = std::function<void(const IDInfo&)>;
    // Called with the error code of a failed request.
    using ErrorHandler = std::function<void(std::int32_t)>;

    // Code of a time-out, a transport failure or an unreadable answer.
    static constexpr std::int32_t kFailureCode = 1001;
    // Largest answer body read; a larger one is an unreadable answer.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    // A request to `path` over `http`; `request` nullopt fails at the first update.
    IDRequest(engine::Http& http, std::string path, std::optional<engine::HttpRequest> request,
              std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
              ErrorHandler errorHandler);

    // True while it still holds an answer handler (it was given one and no answer consumed it).
    bool HoldsAnswerHandler() const override { return static_cast<bool>(_callbackHandler); }

protected:
    // Reads the answer and calls a handler.
    void HandleAnswer(const engine::HttpResponse& answer) override;
    // Logs "HandleTimeout:" and calls the error handler with 1001.
    void HandleFailure(bool timedOut) override;
    // Drops both handlers.
    void DropHandlers() override;

private:
    // Records a client-made failure under this log text and calls the error handler with 1001.
    void Fail(const std::string& logText);
    // Calls the error handler once with `code`.
    void CallError(std::int32_t code);

    AnswerHandler _callbackHandler;  // answer handler, may be empty
    ErrorHandler _errorHandler;      // error handler, may be empty
};

}  // namespace zeph
