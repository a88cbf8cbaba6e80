/*
 * Runs the launch sequence as a state machine: version check, table or package update, IP lookup,
 * real-name check, connection, entry into the game. Update calls the current state's handler,
 * which starts its work and then waits; the answer arrives in a callback that enters the next
 * state. Failed downloads lead onward to the next check, while a failed connection or identity
 * entry stops at a tip whose button decides what follows. Meanwhile the progress bar moves towards
 * the target the handlers set, and the scene loads when the bar is full.
 */
#include "startup/StartPage.h"

#include "config/BuildSettings.h"
#include "config/TableJson.h"
#include "config/TableManager.h"
#include "core/Utils.h"
#include "engine/host/Browser.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "net/AES.h"
#include "net/Address.h"
#include "net/NetWork.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "realname/IDRequest.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"
#include "startup/IPInfo.h"
#include "startup/TableRefresh.h"
#include "ui/AudioManager.h"
#include "ui/LocalizationManager.h"
#include "ui/SceneLoader.h"

#include <utility>

namespace zeph {

namespace {

bool InAudit() {
    return SDKManager::IsAuditOn();
}

// Loads the player and public records; a second call in the same launch changes nothing.
void LoadRecords() {
    SceneContext::Get<DataManager>().Init();
}

// Empty until LoadRecords has run, so that must come before the connection is made.
std::string PlayerGuid() {
    const DataManager& data = SceneContext::Get<DataManager>();
    return data.Store() ? data.Player().GUID : std::string();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::span<const ManagerNeed> StartPage::NeededManagers() const {
    return SceneNeeds<SDKManager, DataManager, NetWork, IdAuthentic, SceneLoader, AudioManager,
                      LocalizationManager>::kList;
}

void StartPage::Awake() {
    if (SureTipBtn) {
        SureTipBtn->onClick.AddListener(this, [this] { OnClickSureTipBtn(); });
    }
    if (BtnAge) {
        BtnAge->onClick.AddListener(this, [this] { OnClickAgeBtn(); });
    }
    if (BtnCloseAge) {
        BtnCloseAge->onClick.AddListener(this, [this] { OnClickCloseAgeBtn(); });
    }
}

void StartPage::Start() {
    SDKManager& sdk = Need<SDKManager>();
    sdk.ClickLogin();
    if (sdk.BeCheckAudit()) {
        sdk.CheckAuditTime();
    }
    // The audit flag decides how the tables are set up, so it is read after the audit time check
    // above.
    TableManager::Init(InAudit());
    _progress = 0;
    _state = State::Start;
    Need<AudioManager>().PlayLogin();
    // Launching needs no click: the page starts the sequence itself. The call comes last because
    // it replaces State::Start with the first real state.
    OnClickStartBtn();
}

void StartPage::OnClickStartBtn() {
    SDKManager& sdk = Need<SDKManager>();
    if (sdk.BeCheckUpdate()) {
        // _version is set only when an update of a known type was found. A later start therefore
        // goes straight back to that update without fetching the document again.
        if (!_version) {
            Enter(State::CheckVersion);
        } else if (_version->UpdateType == static_cast<int>(EUpdateType::Config)) {
            Enter(State::UpdateTbl);
        } else if (_version->UpdateType == static_cast<int>(EUpdateType::Package)) {
            Enter(State::UpdatePackage);
        }
        return;
    }
    // Without an update check the IP lookup is skipped as well, and the host alone says whether
    // the identity check runs.
    needCheckID = sdk.GetCheckId();
    Enter(needCheckID ? State::CheckID : State::Connect);
}

// Stores the flag for later launches, hands it to the running SDKManager and sets the tables up
// again to match. A failed store is only logged, so this launch still uses the new value.
void StartPage::SetInAudit(bool inAudit) {
    if (!engine::Prefs::Current().SetInt(SDKManager::kInAuditKey, inAudit ? 1 : 0)) {
        engine::Log::Error("the audit flag could not be stored");
    }
    Need<SDKManager>().SetInAudit(inAudit);
    TableManager::Init(inAudit);
}

void StartPage::Enter(State state) {
    _state = state;
    _visited.push_back(state);
}

void StartPage::Update(float) {
    switch (_state) {
        case State::CheckVersion:
            UpdateCheckVersion();
            break;
        case State::UpdateTbl:
            UpdateTbl();
            break;
        case State::UpdatePackage:
            UpdatePackage();
            break;
        case State::CheckIP:
            UpdateCheckIP();
            break;
        case State::CheckID:
            UpdateCheckID();
            break;
        case State::Connect:
            UpdateConnect();
            break;
        case State::EnterGame:
            UpdateEnterGame();
            break;
        case State::Start:
        case State::Wait:
            break;
    }
    // Runs in every state, waiting included, so the bar keeps moving while an answer is
    // outstanding.
    UpdateProcess();
}

void StartPage::UpdateProcess() {
    // Only UpdateEnterGame sets the target to 1; the other handlers stop at 0.8 or below, which
    // holds the bar back until the connection stands.
    if (_currentPro >= 1) {
        Need<SceneLoader>().Load();
        return;
    }
    if (_currentPro < _progress) {
        _currentPro += kStep;
        if (ProgressSlider) {
            ProgressSlider->SetValue(_currentPro, false);
        }
    }
}

void StartPage::Get(const std::string& address, std::function<void(const std::string&)> success,
                    std::function<void()> failure) {
    // An empty address calls failure before this method returns. Handlers must therefore call
    // Wait() before Get(), or the wait would overwrite the state that failure has just entered.
    if (address.empty()) {
        engine::Log::Error("StartPage: no address to fetch");
        failure();
        return;
    }
    StartRoutine(NetWork::Request(address, std::move(success), std::move(failure)));
}

void StartPage::UpdateCheckVersion() {
    engine::Log::Info("检查Version");
    Wait();
    _progress = 0.3f;
    Get(
        Need<SDKManager>().GetVersionURL(), [this](const std::string& text) { OnVersion(text); },
        [this] { OnVersionFailed(); });
}

void StartPage::OnVersionFailed() {
    engine::Log::Info("更新失败，直接进入游戏");
    // Without the document the host decides, so an unreachable server cannot skip the check.
    needCheckID = Need<SDKManager>().GetCheckId();
    Enter(State::CheckIP);
}

void StartPage::OnVersion(const std::string& text) {
    const std::optional<VersionJson> version = engine::ParseRecord<VersionJson>(text);
    if (!version) {
        engine::Log::Error("version document does not parse (" + std::to_string(text.size()) +
                           " bytes)");
        OnVersionFailed();
        return;
    }
    needCheckID = version->CheckIds == 1;
    engine::Log::Info(std::string("needCheckID:") + Flag(needCheckID));
    // The secret must be in place before the real-name requests that later states send.
    Need<IdAuthentic>().setAppSecret(version->AppSecret);
    // Only a higher number is an update: with 4 stored, a document of 5 starts one, while 4 or 3
    // goes on to the IP check.
    if (Need<DataManager>().Version() < version->Version) {
        if (version->UpdateType == static_cast<int>(EUpdateType::Config) ||
            version->UpdateType == static_cast<int>(EUpdateType::Package)) {
            _version = version;
            Enter(version->UpdateType == static_cast<int>(EUpdateType::Config)
                      ? State::UpdateTbl
                      : State::UpdatePackage);
        } else {
            engine::Log::Error("version document has an unknown UpdateType " +
                               std::to_string(version->UpdateType) + "; no update");
            Enter(State::CheckIP);
        }
    } else {
        engine::Log::Info("最新版本，进入游戏");
        Enter(State::CheckIP);
    }
    // Runs after Enter but before the next Update, so UpdateCheckIP already sees the new flag. A
    // document that does not parse returns earlier and leaves the flag as it was.
    SetInAudit(version->Audit == 1);
}

void StartPage::UpdateTbl() {
    engine::Log::Info(Utils::Format("版本低，开始更新:{0}", {_version->UpdateURL}));
    Wait();
    // _version can be dereferenced here and in OnTables because this state is entered only after
    // it was set.
    _progress = 0.6f;
    Get(
        _version->UpdateURL, [this](const std::string& text) { OnTables(text); },
        [this] {
            engine::Log::Info("更新失败，直接进入游戏");
            Enter(State::CheckIP);
        });
}

// Decrypts, parses and then applies the tables. Each outcome ends in CheckIP, so a failed update
// does not keep the player out of the game.
void StartPage::OnTables(const std::string& text) {
    const std::optional<std::string> plain = AES::Decrypt(text);
    const std::optional<TableJson> tables =
        plain ? engine::ParseRecord<TableJson>(*plain) : std::nullopt;
    if (!tables) {
        engine::Log::Error("table document does not " +
                           std::string(plain ? "parse" : "decrypt with the built-in key") + " (" +
                           std::to_string(text.size()) + " bytes)");
        engine::Log::Info("更新失败，直接进入游戏");
    } else if (TableRefresh::Apply(*tables, _version->Version)) {
        engine::Log::Info("更新完成，进入游戏");
    } else {
        engine::Log::Info("更新失败，直接进入游戏");
    }
    Enter(State::CheckIP);
}

// The sequence ends here: no callback enters another state, and the tip is not hidden, so the
// button can open the page again. The address is captured by value and does not depend on _version
// later.
void StartPage::UpdatePackage() {
    Wait();
    const std::string url = _version ? _version->UpdateURL : std::string();
    ShowTip("start_updatepackage", [url] {
        if (!Address::IsHttps(url)) {
            engine::Log::Error("package page not opened: its address is not https");
            return;
        }
        engine::Browser::Open(url);
    });
}

void StartPage::UpdateCheckIP() {
    Wait();
    _progress = 0.7f;
    // Audit mode needs neither the lookup nor the identity check, so both are passed over.
    if (InAudit()) {
        Enter(State::Connect);
        return;
    }
    Get(
        BuildSettings::Current().ipLookupUrl, [this](const std::string& text) { OnIP(text); },
        [this] { OnIPFailed(); });
}

void StartPage::OnIP(const std::string& text) {
    // The answer holds the player's address: only its length is logged.
    engine::Log::Info("IP answer: " + std::to_string(text.size()) + " bytes");
    const std::optional<IPInfo> info = engine::ParseRecord<IPInfo>(text);
    if (!info || !info->Succeeded()) {
        engine::Log::Warning("IP lookup did not succeed; taken as unreachable");
        OnIPFailed();
        return;
    }
    if (!info->IsInChina()) {
        engine::Log::Info("IP Not In China");
        // A successful lookup outside China turns audit mode on even when the version document had
        // just turned it off.
        SetInAudit(true);
        needCheckID = false;
        Enter(State::Connect);
        return;
    }
    Enter(needCheckID ? State::CheckID : State::Connect);
}

// An unknown location is treated like one in China: the identity check is not dropped because the
// lookup failed.
void StartPage::OnIPFailed() {
    Enter(needCheckID ? State::CheckID : State::Connect);
}

void StartPage::UpdateCheckID() {
    Wait();
    LoadRecords();
    IdAuthentic& realName = Need<IdAuthentic>();
    realName.LoadIDInfo();
    auto judge = [this](const IDInfo& answer) { checkIDs(answer, false); };
    // An answer that arrives is judged the same way in states 0, 1 and 2; they differ in what
    // happens when the query fails. State 0 asks the player for an entry, state 1 stops the minor
    // and state 2 lets the player through. Other states connect without a query.
    switch (realName.idState()) {
        case 0:
            realName.sendQuery(judge, [this](std::int32_t) { OpenIdPanel(); });
            break;
        case 1:
            // A stored minor is asked about again: who has come of age since may pass.
            realName.sendQuery(judge, [this](std::int32_t) { StopMinor(); });
            break;
        case 2:
            realName.sendQuery(judge, [this](std::int32_t) { Enter(State::Connect); });
            break;
        default:
            Enter(State::Connect);
            break;
    }
}

// Despite its name, isQuery is true for an entry the player submitted and false for the query sent
// at launch. Status 0 therefore counts as a failed try in the first case and merely opens the
// panel in the second.
void StartPage::checkIDs(const std::optional<IDInfo>& msg, bool isQuery) {
    if (!msg || msg->status == 0) {
        if (isQuery) {
            showCheckFail();
        } else {
            OpenIdPanel();
        }
        return;
    }
    Need<IdAuthentic>().setIDInfo(*msg);
    HideIdPanel();
    // The comparison is strict: an age equal to kMinorAge is still stopped.
    if (msg->age > IdAuthentic::kMinorAge) {
        Enter(State::Connect);
    } else {
        StopMinor();
    }
}

void StartPage::sendCheckID(const std::string& checkName, const std::string& checkId) {
    if (_submitting) {
        return;
    }
    // Set before the request goes out, so a callback that ran at once could still clear it. Until
    // one of the two callbacks has run, further submissions are dropped.
    _submitting = true;
    Need<IdAuthentic>().sendCheckID(
        checkName, checkId,
        [this](const IDInfo& answer) {
            _submitting = false;
            engine::Log::Info("CheckID status:" + std::to_string(answer.status));
            checkIDs(answer, true);
        },
        [this](std::int32_t code) {
            _submitting = false;
            engine::Log::Info("CheckID errorCode:" + std::to_string(code));
            if (code == IDRequest::kFailureCode) {
                showNetworkFail();
            } else {
                showCheckFail();
            }
        });
}

void StartPage::showNetworkFail() {
    // The service was not reached (or its answer did not read): nothing was judged, so the
    // player is not told the entry is wrong, the try is not counted and what was typed stays.
    HideIdPanel();
    ShowTip(kNetworkFailKey, [this] {
        HideTip();
        if (idPanel) {
            // Activated without onOpen, unlike in OpenIdPanel, so the panel resumes rather than
            // opening anew.
            idPanel->Object().SetActive(true);
        }
    });
}

void StartPage::showCheckFail() {
    ++checkIDCount;
    HideIdPanel();
    // The current failure is already counted: if the limit were 3, the first two would reopen the
    // panel and the third would leave only the button that quits.
    if (checkIDCount < kMaxCheckIDFails) {
        ShowTip("IdAuthentic_fail", [this] {
            HideTip();
            OpenIdPanel();
        });
    } else {
        ShowTip("IdAuthentic_failMax", &StartPage::Quit);
    }
}

void StartPage::UpdateConnect() {
    _progress = 0.8f;
    // Needed when the identity check was skipped, since PlayerGuid reads these records.
    LoadRecords();
    Wait();
    const bool audit = InAudit();
    if (audit) {
        Need<NetWork>().SendAuidt();
    }
    if (needCheckID && !audit) {
        Need<IdAuthentic>().sendLoginReport();
    }
    ConnectToServer();
}

// Kept apart from UpdateConnect so that a retry repeats only the connection, not the audit message
// or the login report.
void StartPage::ConnectToServer() {
    Need<NetWork>().Connect(PlayerGuid(), [this](bool success) { connectBack(success); });
}

void StartPage::connectBack(bool success) {
    if (success) {
        HideTip();
        Enter(State::EnterGame);
        return;
    }
    ShowTip("connect_fail", [this] {
        HideTip();
        ConnectToServer();
    });
}

void StartPage::UpdateEnterGame() {
    _progress = 1;
    Wait();
}

void StartPage::ShowTip(std::string_view key, std::function<void()> action) {
    if (Tips) {
        Tips->text = Need<LocalizationManager>().GetString(key);
    }
    if (TipsObj) {
        TipsObj->SetActive(true);
    }
    // Replaces the action of the previous tip. HideTip leaves the action in place, so each new tip
    // must bring its own.
    _tipsSureAction = std::move(action);
}

void StartPage::HideTip() {
    if (TipsObj) {
        TipsObj->SetActive(false);
    }
}

void StartPage::OnClickSureTipBtn() {
    if (_tipsSureAction) {
        // A copy: the action may set another one.
        const std::function<void()> action = _tipsSureAction;
        action();
    }
}

void StartPage::OpenIdPanel() {
    if (!idPanel) {
        engine::Log::Error("StartPage: the scene has no ID panel");
        return;
    }
    idPanel->Object().SetActive(true);
    idPanel->onOpen(this);
}

void StartPage::HideIdPanel() {
    if (idPanel) {
        idPanel->Object().SetActive(false);
    }
}

void StartPage::StopMinor() {
    ShowTip("IdAuthentic_age", &StartPage::Quit);
}

void StartPage::Quit() {
    SceneContext::Get<SDKManager>().GameQuit();
}

void StartPage::OnClickAgeBtn() {
    if (AgeObj) {
        AgeObj->SetActive(true);
    }
}

void StartPage::OnClickCloseAgeBtn() {
    if (AgeObj) {
        AgeObj->SetActive(false);
    }
}

}  // namespace zeph
