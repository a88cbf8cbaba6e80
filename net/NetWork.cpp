#include "net/NetWork.h"

#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/routine/Wait.h"
#include "host/SDKManager.h"
#include "net/AES.h"
#include "net/AddAdCountReq.h"
#include "net/CheckAuditReq.h"
#include "net/ConnectReq.h"
#include "net/ConnectResp.h"
#include "net/Cryption.h"
#include "net/NoCryption.h"
#include "net/SyncAdCountResp.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <utility>

namespace zeph {

namespace {

// The content type of every message.
constexpr const char* kContentType = "application/json;charset=utf-8";
// The id of the video report, the evidence the server pays on.
constexpr std::string_view kReportId = "addadcount";

// Drops a GET transfer when the routine waiting for it ends first.
class TransferGuard {
public:
    TransferGuard(engine::Http& http, engine::HttpRequestId id) : _http(http), _id(id) {}
    // Runs on every way out of the routine, also after the answer has come.
    ~TransferGuard() { _http.Cancel(_id); }
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;

private:
    engine::Http& _http;
    engine::HttpRequestId _id;
};

// "True" or "False", as the GET routine's logs write flags.
std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void NetWork::Awake() {
    // Post dereferences _cryption without a check, so a cipher has to be in place before the first
    // message.
    _cryption = std::make_shared<NoCryption>();
    if (Url.empty()) {
        Url = BuildSettings::Current().gameServerUrl;
    }
}

std::span<const ManagerNeed> NetWork::NeededManagers() const {
    return SceneNeeds<Optional<SDKManager>, Optional<DataManager>>::kList;
}

void NetWork::Start() {
    if (SDKManager* sdk = Find<SDKManager>()) {
        sdk->SetAdReporter(this);
        sdk->SetTextDecryptor([](std::string_view text) { return AES::Decrypt(text); });
    }
}

void NetWork::OnDestroy() {
    SDKManager* sdk = Find<SDKManager>();
    if (sdk && Instance() == this) {
        sdk->SetAdReporter(nullptr);
        sdk->SetTextDecryptor(nullptr);
    }
}

bool NetWork::InAudit() {
    return SDKManager::IsAuditOn();
}

PlayerStore* NetWork::Store() {
    const DataManager* data = DataManager::Instance();
    return data ? data->Store() : nullptr;
}

float NetWork::TimeoutSeconds() const {
    // A Timeout of 0 or -5 gives 1 second, since a countdown from zero would expire at the first
    // unanswered update.
    return static_cast<float>(std::max(Timeout, 1));
}

std::shared_ptr<IRequest> NetWork::Send(std::string_view id, std::string_view json,
                                        zeph::Request::AnswerHandler callbackHandler,
                                        zeph::Request::ErrorHandler errorHandler) {
    if (InAudit()) {
        return nullptr;
    }
    // Sending is no failure: the message id is logged as information.
    engine::Log::Info("id:" + std::string(id));
    return Post(id, json, std::move(callbackHandler), std::move(errorHandler));
}

std::optional<engine::HttpRequest> NetWork::BuildHttp(std::string_view id,
                                                      std::string_view json) const {
    engine::HttpRequest http;
    http.method = engine::HttpMethod::Post;
    http.timeoutSeconds = TimeoutSeconds();
    http.headers.emplace_back("Content-Type", kContentType);
    if (json.empty()) {
        http.url = Url;
        http.headers.emplace_back("url", std::string(id));
    } else {
        http.url = Url + std::string(id);
        std::optional<std::string> body = _cryption->ConductEncryption(json);
        if (!body) {
            return std::nullopt;
        }
        http.body = std::move(*body);
    }
    http.headers.emplace_back("token", _token);
    return http;
}

std::shared_ptr<zeph::Request> NetWork::Post(std::string_view id, std::string_view json,
                                             zeph::Request::AnswerHandler callbackHandler,
                                             zeph::Request::ErrorHandler errorHandler) {
    auto request = std::make_shared<zeph::Request>(
        engine::Http::Shared(), std::string(id), BuildHttp(id, json), _cryption,
        std::move(callbackHandler), std::move(errorHandler));
    if (id != "connect" && id != "checkaudit") {
        // A session message: a lost session is connected again and the message sent once more.
        request->OnSessionLost(
            [this, weak = std::weak_ptr(request), id = std::string(id), json = std::string(json)] {
                if (auto lost = weak.lock()) {
                    Reconnect({.request = std::move(lost), .id = id, .json = json});
                }
            });
    }
    const bool report = id == kReportId;
    if (!report && id != "connect" && ReportsUnderWay()) {
        _held.push_back(request);
        return request;
    }
    request->Send(TimeoutSeconds());
    _requests.Add(request);
    if (report) {
        ReportsUnderWay();  // drops the reports done, so the list holds only those under way
        _reports.push_back(request);
    }
    return request;
}

void NetWork::Reconnect(Waiting waiting) {
    if (_playerId.empty()) {
        engine::Log::Warning("id:" + waiting.id + " lost its session before any connect");
        waiting.request->FailLostSession();
        return;
    }
    _waiting.push_back(std::move(waiting));
    if (!isConnecting) {
        engine::Log::Info("the session was lost: connecting again");
        StartConnect();
    }
}

void NetWork::SettleWaiting(bool connected) {
    for (Waiting& waiting : std::exchange(_waiting, {})) {
        if (waiting.request->Cancelled()) {
            continue;
        }
        if (!connected) {
            waiting.request->FailLostSession();
            continue;
        }
        if (waiting.request->Restart(BuildHttp(waiting.id, waiting.json), _cryption,
                                     TimeoutSeconds())) {
            _requests.Add(waiting.request);
        }
    }
}

void NetWork::Update(float deltaTime) {
    _requests.Update(deltaTime);
    ReleaseHeld();
}

bool NetWork::ReportsUnderWay() {
    std::erase_if(_reports, [](const std::weak_ptr<zeph::Request>& weak) {
        const std::shared_ptr<zeph::Request> report = weak.lock();
        return !report || report->Finished();
    });
    return !_reports.empty() || std::ranges::any_of(_waiting, [](const Waiting& waiting) {
        return waiting.id == kReportId && !waiting.request->Cancelled();
    });
}

void NetWork::ReleaseHeld() {
    if (_held.empty() || ReportsUnderWay()) {
        return;
    }
    for (const std::shared_ptr<zeph::Request>& request : std::exchange(_held, {})) {
        if (!request->Cancelled()) {
            request->Send(TimeoutSeconds());
            _requests.Add(request);
        }
    }
}

void NetWork::Connect(const std::string& playerID, ConnectBackCall connectBackCall) {
    if (InAudit()) {
        if (connectBackCall) {
            connectBackCall(true);
        }
        return;
    }
    if (isConnecting) {
        return;
    }
    connectBack = std::move(connectBackCall);
    _playerId = playerID;
    StartConnect();
}

void NetWork::StartConnect() {
    isConnecting = true;
    _connected = false;
    _cryption = std::make_shared<Cryption>(BuildSettings::Current().messageKey);
    SDKManager* sdk = Find<SDKManager>();
    const ConnectReq body{.playerId = _playerId, .gameId = sdk ? sdk->GetGameId() : ""};
    Send(
        "connect", engine::RecordToText(body),
        [this](const std::string& answer) { OnConnect(answer); }, [this] { OnConnectError(); });
}

void NetWork::OnConnect(const std::string& answer) {
    const std::optional<ConnectResp> resp = engine::ParseRecord<ConnectResp>(answer);
    auto serverCipher = resp ? std::make_shared<Cryption>(resp->signKey) : nullptr;
    if (!resp || resp->token.empty() || !serverCipher->HasUsableKey()) {
        engine::Log::Error(
            "connect answer is unusable: " +
            (resp ? std::string("no token or no usable key")
                  : "not a connect record (" + std::to_string(answer.size()) + " bytes)"));
        OnConnectError();
        return;
    }
    _token = resp->token;
    _cryption = std::move(serverCipher);
    if (PlayerStore* store = Store()) {
        PlayerData& player = store->Player();
        player.BindWeChat = !resp->guest;
        player.AdCoin = resp->adCoin;
        player.TotalADCount = resp->adCount;
    } else {
        engine::Log::Warning("connect answer not applied: the player record is not loaded");
    }
    isConnecting = false;
    _connected = true;
    if (ConnectBackCall handler = std::exchange(connectBack, nullptr)) {
        handler(true);
    }
    SettleWaiting(true);
}

void NetWork::OnConnectError() {
    isConnecting = false;
    if (connectBack) {
        // The handler stays kept: a later successful connect still reports to it.
        const ConnectBackCall handler = connectBack;
        handler(false);
    }
    SettleWaiting(false);
}

std::shared_ptr<IRequest> NetWork::SendAuidt() {
    _cryption = std::make_shared<Cryption>(BuildSettings::Current().messageKey);
    SDKManager* sdk = Find<SDKManager>();
    const CheckAuditReq body{.content = (sdk ? sdk->GetGameId() : "") + "-inAudit"};
    return Post("checkaudit", engine::RecordToText(body), {}, {});
}

std::shared_ptr<IRequest> NetWork::SyncAdCount() {
    // The empty body makes Post put the id in the "url" header. The handler captures nothing and
    // looks the store up when the answer comes, as the records may be loaded or gone by then.
    return Send("syncadcount", "", [](const std::string& answer) {
        const auto resp = engine::ParseRecord<SyncAdCountResp>(answer);
        PlayerStore* store = Store();
        if (!resp || !store) {
            engine::Log::Error(
                "syncadcount answer not applied: " +
                (resp ? std::string("the player record is not loaded")
                      : "not a balance record (" + std::to_string(answer.size()) + " bytes)"));
            return;
        }
        store->SyncAdCount(resp->adCoin, resp->adCount);
    });
}

void NetWork::ReportWatchedVideo(const AAdInfo& info, SyncAdType kind) {
    Send("addadcount", engine::RecordToText(AddAdCountReq{.adType = kind, .aAdInfo = info}));
}

// The parameters are taken by value because the routine outlives the call that made it; references
// could dangle once it suspends.
engine::Routine NetWork::Request(std::string address,
                                 std::function<void(const std::string&)> successAction,
                                 std::function<void()> errorAction) {
    engine::Http& http = engine::Http::Shared();
    // The guard drops the transfer before `answer` goes, so the handler never outlives it.
    std::optional<engine::HttpResponse> answer;
    engine::HttpRequest get;
    get.url = std::move(address);
    get.timeoutSeconds = kGetTimeoutSeconds;
    const TransferGuard guard(
        http, http.Send(std::move(get), [&answer](const engine::HttpResponse& r) { answer = r; }));
    co_await engine::WaitUntil([&answer] { return answer.has_value(); });

    const engine::HttpResponse& response = *answer;
    const std::string text = response.Text();
    const bool networkError = !response.Arrived();
    // Stricter than the game-server messages, which accept statuses below 400: here a 204 or 302
    // is already an error.
    const bool httpError = !networkError && response.status != 200;
    if (!networkError && !httpError && !text.empty()) {
        // Only the length: the documents carry secrets and the lookup the player's address.
        engine::Log::Info("downloadHandler.text:" + std::to_string(text.size()) + " bytes");
        if (successAction) {
            successAction(text);
        }
        co_return;
    }
    // Both flags read "False" for a 200 with an empty body; the next log line then names the cause
    // as "empty answer".
    engine::Log::Error("isHttpError:" + Flag(httpError) + ",isNetworkError:" + Flag(networkError));
    engine::Log::Error(
        "responseCode:" + std::to_string(response.status) + ",error:" +
        (text.empty() && !networkError && !httpError ? "empty answer" : response.error));
    if (errorAction) {
        errorAction();
    }
}

}  // namespace zeph
