#pragma once

#include "engine/json/Json.h"
#include "net/HttpExchange.h"

#include <cstddef>
#include <functional>
#include <string>

namespace zeph {

// One game-server message under way. When the answer arrives it is decrypted with the cipher
// captured when the message was made and read as the answer envelope; exactly one handler is
// called. A time-out, transport failure or unreadable answer calls the error handler with a
// NetError made here; a refusal with the server's one. A message may be told what to do when the
// server answers that its session is unknown or expired (HTTP 401): it then keeps its handlers
// and waits to be sent again (Restart) or to fail (FailLostSession), once.
class Request : public HttpExchange {
public:
    // Called with the `msg` text of a successful answer.
    using AnswerHandler = std::function<void(const std::string&)>;
    // Called when the message failed; Error() tells why.
    using ErrorHandler = std::function<void()>;
    // Called when the server no longer knows the message's session.
    using SessionLostHandler = std::function<void()>;

    // The decrypted answer envelope.
    struct Response {
        std::string status;  // "success", else a refusal
        std::string msg;     // the message's answer on success, else a NetError, as JSON text

        ZEPH_RECORD(Response, status, msg)
    };

    // Largest answer body read; a larger one is an unreadable answer.
    static constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;
    // Localisation key of the text every client-made error carries.
    static constexpr const char* kNetErrorKey = "net_error";
    // HTTP status of an answer to a message whose session the server does not know.
    static constexpr int kSessionLostStatus = 401;

    // A message `id` over `http`; `request` is nullopt when its body could not be encrypted, and
    // the message then fails at its first update. `http` must outlive the message.
    Request(engine::Http& http, std::string id, std::optional<engine::HttpRequest> request,
            std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
            ErrorHandler errorHandler);

    // True while it still holds a success handler (it was given one and no answer consumed it).
    bool HoldsAnswerHandler() const override { return static_cast<bool>(_callbackHandler); }
    // On the first answer that the session is lost, calls `handler` instead of a handler of the
    // message; set before sending.
    void OnSessionLost(SessionLostHandler handler) { _sessionLost = std::move(handler); }
    // Fails a message waiting after its session was lost, as a transport error.
    void FailLostSession();
    // The localised "net_error" text (the key itself without a localisation component).
    static std::string NetErrorText();

protected:
    // Handles the finished transfer: decrypts, reads and calls a handler.
    void HandleAnswer(const engine::HttpResponse& answer) override;
    // Records a transport error for a time-out or an unbuildable body.
    void HandleFailure(bool timedOut) override;
    // Drops both handlers.
    void DropHandlers() override;

private:
    // Reads a decrypted envelope and calls the handler it asks for.
    void HandleEnvelope(const std::string& plain);
    // Records a client-made error with this code and calls the error handler.
    void HandlerNetError(std::int32_t code);
    // Records `error` and calls the error handler once.
    void Fail(NetError error);

    AnswerHandler _callbackHandler;   // success handler, may be empty
    ErrorHandler _errorHandler;       // error handler, may be empty
    SessionLostHandler _sessionLost;  // what a lost session calls for, until used
    bool _awaitingResend = false;     // finished on a lost session, handlers kept
};

}  // namespace zeph
