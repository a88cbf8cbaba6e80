#pragma once

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "net/ICryption.h"
#include "net/IRequest.h"
#include "net/NetError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zeph {

// One game-server message under way: sends its HTTP request once, counts its own time-out down
// by the frame time, and when the answer arrives decrypts it with the cipher captured when the
// message was made and calls exactly one handler. A time-out, transport failure or unreadable
// answer calls the error handler with a NetError made here; a refusal with the server's one.
class Request : public IRequest {
public:
    // Called with the `msg` text of a successful answer.
    using AnswerHandler = std::function<void(const std::string&)>;
    // Called when the message failed; Error() tells why.
    using ErrorHandler = std::function<void()>;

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

    // A message `id` over `http`; `request` is nullopt when its body could not be encrypted, and
    // the message then fails at its first update. `http` must outlive the message.
    Request(engine::Http& http, std::string id, std::optional<engine::HttpRequest> request,
            std::shared_ptr<const ICryption> cryption, AnswerHandler callbackHandler,
            ErrorHandler errorHandler);
    // Drops a transfer still under way.
    ~Request() override;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Starts the transfer with `timeout` seconds to live; only the first call does anything.
    void Send(float timeout);
    // Advances the message by one frame of `deltaTime` seconds; nothing once finished.
    void Update(float deltaTime);
    // Finishes the message without calling a handler.
    void Cancel() override;

    // True once the message is finished (answered, failed, timed out or cancelled).
    bool Finished() const { return _remove; }
    // True when it finished by running out of time.
    bool TimedOut() const { return _timedOut; }
    // True while it still holds a success handler (it was given one and no answer consumed it).
    bool HoldsAnswerHandler() const { return static_cast<bool>(_callbackHandler); }
    // Why it failed, or nullopt.
    const std::optional<NetError>& Error() const { return _error; }
    // The message id.
    const std::string& Id() const { return _id; }
    // The localised "net_error" text (the key itself without a localisation component).
    static std::string NetErrorText();

private:
    // Handles the finished transfer: decrypts, reads and calls a handler.
    void HandleAnswer(const engine::HttpResponse& answer);
    // Reads a decrypted envelope and calls the handler it asks for.
    void HandleEnvelope(const std::string& plain);
    // Records a client-made error with this code and calls the error handler.
    void HandlerNetError(std::int32_t code);
    // Records `error` and calls the error handler once.
    void Fail(NetError error);
    // Drops the transfer when it is still under way.
    void DropTransfer();

    engine::Http& _http;                             // the client the transfer runs on
    std::string _id;                                 // message id, for logs
    std::optional<engine::HttpRequest> _request;     // what is sent; none when unbuildable
    std::shared_ptr<const ICryption> _cryption;      // decrypts the answer
    AnswerHandler _callbackHandler;                  // success handler, may be empty
    ErrorHandler _errorHandler;                      // error handler, may be empty
    std::optional<engine::HttpRequestId> _transfer;  // the transfer while under way
    std::optional<engine::HttpResponse> _answer;     // the transfer's outcome once done
    std::optional<NetError> _error;                  // why it failed
    bool _remove = false;                            // finished
    bool _send = false;                              // started
    bool _timedOut = false;                          // finished by time-out
    float _timeout = 0;                              // seconds left
};

}  // namespace zeph
