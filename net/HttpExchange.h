#pragma once

#include "engine/http/Http.h"
#include "net/ICryption.h"
#include "net/IRequest.h"
#include "net/NetError.h"

#include <memory>
#include <optional>
#include <string>

namespace zeph {

// One HTTP exchange driven from a frame loop: sends its request once, counts its own time-out
// down by the frame time (the transfer is dropped when it runs out) and hands the finished
// transfer to the derived class, which reads it with the cipher captured when it was made and
// calls one of its handlers. It finishes after the answer, the time-out or Cancel, whichever
// comes first; a late answer is never read.
class HttpExchange : public IRequest {
public:
    // An exchange over `http`; `request` is nullopt when its body could not be built, and the
    // exchange then fails at its first update. `http` must outlive the exchange.
    HttpExchange(engine::Http& http, std::string id, std::optional<engine::HttpRequest> request,
                 std::shared_ptr<const ICryption> cryption);
    // Drops a transfer still under way.
    ~HttpExchange() override;
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Starts the transfer with `timeout` seconds to live; only the first call does anything.
    void Send(float timeout);
    // Advances the exchange by one frame of `deltaTime` seconds; nothing once finished.
    void Update(float deltaTime);
    // Finishes the exchange without calling a handler.
    void Cancel() override;
    // Sends the exchange again over `request` (nullopt: it could not be built, and it fails at
    // its next update), its answer read with `cryption`, with `timeout` seconds to live; only
    // once finished, and never after Cancel: false then.
    bool Restart(std::optional<engine::HttpRequest> request,
                 std::shared_ptr<const ICryption> cryption, float timeout);

    // True once finished (answered, failed, timed out or cancelled).
    bool Finished() const { return _remove; }
    // True when it finished by running out of time.
    bool TimedOut() const { return _timedOut; }
    // True once cancelled.
    bool Cancelled() const { return _cancelled; }
    // Why it failed, or nullopt.
    const std::optional<NetError>& Error() const { return _error; }
    // The message id or path, for logs.
    const std::string& Id() const { return _id; }
    // True while it still holds a success handler (it was given one and no answer consumed it).
    virtual bool HoldsAnswerHandler() const = 0;

protected:
    // Reads the finished transfer and calls a handler.
    virtual void HandleAnswer(const engine::HttpResponse& answer) = 0;
    // Reports that the time ran out (or the request could not be built) and calls the error
    // handler.
    virtual void HandleFailure(bool timedOut) = 0;
    // Drops both handlers once the exchange is finished.
    virtual void DropHandlers() = 0;

    // The cipher captured when the exchange was made.
    const ICryption& Cipher() const { return *_cryption; }
    // Records why the exchange failed.
    void SetError(NetError error) { _error = std::move(error); }

private:
    // Drops the transfer when it is still under way.
    void DropTransfer();

    engine::Http& _http;                             // the client the transfer runs on
    std::string _id;                                 // message id or path, for logs
    std::optional<engine::HttpRequest> _request;     // what is sent; none when unbuildable
    std::shared_ptr<const ICryption> _cryption;      // decrypts the answer
    std::optional<engine::HttpRequestId> _transfer;  // the transfer while under way
    std::optional<engine::HttpResponse> _answer;     // the transfer's outcome once done
    std::optional<NetError> _error;                  // why it failed
    bool _remove = false;                            // finished
    bool _send = false;                              // started
    bool _timedOut = false;                          // finished by time-out
    bool _cancelled = false;                         // finished by Cancel
    float _timeout = 0;                              // seconds left
};

}  // namespace zeph
