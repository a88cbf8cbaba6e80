#pragma once

#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"
#include "engine/routine/Routine.h"
#include "host/IAdReporter.h"
#include "net/ExchangeList.h"
#include "net/ICryption.h"
#include "net/IRequest.h"
#include "net/NetError.h"
#include "net/Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class PlayerStore;

// The client of the game server. Messages are JSON bodies posted to the server's address plus
// the message id, encrypted with the current cipher: none before the first connect, the
// built-in key while connecting, the server's key once connected. Every message is driven from
// this component's frame update with its own time-out, and its handlers run there. A message
// the server answers with an unknown or expired session (a restarted server, an idle session)
// connects again with the last player id and is sent once more under the new session, its
// handlers kept; when that connect fails it fails as a transport error. In audit mode nothing is
// sent except the audit notice, and connecting succeeds at once.
class NetWork : public SingletonBehaviour<NetWork>, public IAdReporter, public ISceneUser {
public:
    // The managers the client uses when the scene has them: the host bridge (game id, the ad
    // reports it takes) and the records (what the connect answer sets). The client alone, as in
    // its tests, runs without either.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Result handler of Connect: true once connected.
    using ConnectBackCall = std::function<void(bool)>;
    // Time-out of a message when the scene sets none, in seconds.
    static constexpr int kDefaultTimeout = 10;
    // Time-out of the plain GET routine, in seconds.
    static constexpr double kGetTimeoutSeconds = 5;

    std::string Url;                // server base address; empty: the build settings' one
    int Timeout = kDefaultTimeout;  // message time-out in seconds (values below 1 count as 1)

    // Sends message `id` with body `json` (empty: no body, the id goes in the "url" header of a
    // post to the base address). Returns the message, or nullptr in audit mode, when nothing is
    // sent and no handler is ever called.
    std::shared_ptr<IRequest> Send(std::string_view id, std::string_view json,
                                   zeph::Request::AnswerHandler callbackHandler = {},
                                   zeph::Request::ErrorHandler errorHandler = {});
    // Connects with the player's GUID; `connectBack` learns the result. Ignored while a connect
    // is under way; succeeds at once in audit mode.
    void Connect(const std::string& playerID, ConnectBackCall connectBack);
    // Sends the audit notice "checkaudit" with the built-in key; its answer is not read.
    std::shared_ptr<IRequest> SendAuidt();
    // Asks the server for the advertisement balances ("syncadcount") and stores them in the
    // player record; nullptr in audit mode.
    std::shared_ptr<IRequest> SyncAdCount();
    // Reports a watched rewarded video ("addadcount"); fire-and-forget.
    void ReportWatchedVideo(const AAdInfo& info, SyncAdType kind) override;
    // True after a successful connect.
    bool Connected() const { return _connected; }
    // True while a connect is under way.
    bool IsConnecting() const { return isConnecting; }
    // Removes and returns the oldest error of a message that timed out, or nullopt.
    std::optional<NetError> ConsumeError() { return _requests.ConsumeError(); }
    // Number of messages being driven or waiting for the video reports sent before them.
    std::size_t PendingCount() const { return _requests.Size() + _held.size(); }

    // A routine that GETs `address` with a 5-second time-out, no headers and no cipher, then
    // calls `successAction` with a non-empty body of a status-200 answer, else `errorAction`
    // (an empty body counts as a failure, so a waiting caller always hears back).
    static engine::Routine Request(std::string address,
                                   std::function<void(const std::string&)> successAction,
                                   std::function<void()> errorAction);

protected:
    // Takes the server address from the build settings when the scene sets none.
    void Awake() override;
    // Becomes the host bridge's reporter of watched videos and its decryptor of "getAs".
    void Start() override;
    // Drives every message under way.
    void Update(float deltaTime) override;
    // Stops being the host bridge's reporter.
    void OnDestroy() override;

private:
    // A message waiting for a new session to be sent again.
    struct Waiting {
        std::shared_ptr<zeph::Request> request;  // the message, finished on its lost session
        std::string id;                          // its id
        std::string json;                        // its body, before encryption
    };

    // Sends "connect" with the kept player id.
    void StartConnect();
    // Queues a message whose session was lost and connects again unless a connect is under way.
    void Reconnect(Waiting waiting);
    // Sends the waiting messages again under the new session, or fails them when `connected`
    // is false.
    void SettleWaiting(bool connected);
    // The HTTP request of message `id` with the current cipher and token; nullopt when the body
    // cannot be encrypted.
    std::optional<engine::HttpRequest> BuildHttp(std::string_view id, std::string_view json) const;
    // Handles the "connect" answer: token, server key, the player's balances.
    void OnConnect(const std::string& answer);
    // Reports a failed connect.
    void OnConnectError();
    // True while a video report is under way or waits to be sent again under a new session;
    // drops the reports that are done from the list.
    bool ReportsUnderWay();
    // Sends, in order, the messages held behind video reports once none is under way.
    void ReleaseHeld();
    // Builds and starts a message with the current cipher and drives it from Update. A message
    // made while a video report is under way is held until the report is done: the server pays
    // on the videos it has counted, so a cash-out never overtakes the report of the video that
    // earned it. The connect (which a report that lost its session waits for) is never held.
    std::shared_ptr<zeph::Request> Post(std::string_view id, std::string_view json,
                                        zeph::Request::AnswerHandler callbackHandler,
                                        zeph::Request::ErrorHandler errorHandler);
    // The message time-out in seconds.
    float TimeoutSeconds() const;
    // True in audit mode.
    static bool InAudit();
    // The player store, or nullptr before the records are loaded.
    static PlayerStore* Store();

    bool isConnecting = false;                           // a connect is under way
    std::string _playerId;                               // the player id of the last connect
    ConnectBackCall connectBack;                         // result handler of the connect
    ExchangeList<zeph::Request> _requests;               // messages being driven
    std::string _token;                                  // connection token; never logged
    bool _connected = false;                             // a connect answer arrived
    std::shared_ptr<const ICryption> _cryption;          // cipher of the next message
    std::vector<Waiting> _waiting;                       // messages to send again after a connect
    std::vector<std::weak_ptr<zeph::Request>> _reports;  // video reports sent, maybe under way
    std::vector<std::shared_ptr<zeph::Request>> _held;   // messages waiting for the reports
};

}  // namespace zeph
