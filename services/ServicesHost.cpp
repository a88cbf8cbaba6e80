/*
 * Runs two HTTP servers and the services behind them through one shared state. Listen starts the
 * servers first, so request threads may already be in a handler while Open still builds the
 * services; AwaitOpen holds them until the state leaves Opening. The mutex behind that state also
 * makes the service pointers visible to those threads, as they are written before SetState and
 * read after AwaitOpen. Stop works in reverse, ending the servers before it destroys what their
 * handlers use.
 */
#include "services/ServicesHost.h"

#include "services/GameServer.h"
#include "services/HttpServer.h"
#include "services/RealNameService.h"

#include <utility>

namespace services {

// Defined here, as the destructor is, because the unique_ptr members need the complete types of
// classes the header declares forward.
ServicesHost::ServicesHost() = default;

ServicesHost::~ServicesHost() {
    Stop();
}

namespace {

// The answer to a request the services cannot serve, their stores not being open.
HttpServerResponse Unavailable() {
    return {.status = 503, .contentType = "text/plain", .body = "the services could not start"};
}

}  // namespace

bool ServicesHost::Start(const ServicesOptions& options, std::string& error) {
    // No Stop on this path: Listen cleans up after itself, and when it fails because the services
    // already run, a Stop here would end them.
    if (!Listen(options, error)) {
        return false;
    }
    if (!Open(options, error)) {
        Stop();
        return false;
    }
    return true;
}

bool ServicesHost::Listen(const ServicesOptions& options, std::string& error) {
    if (_gameHttp) {
        error = "the services already run";
        return false;
    }
    const std::size_t keyLength = options.messageKey.size();
    if (keyLength != 16 && keyLength != 24 && keyLength != 32) {
        error = "the message key must have 16, 24 or 32 characters";
        return false;
    }
    // Has to come before the servers start: a request that found the state Stopped would get a 503
    // at once instead of waiting for Open.
    SetState(State::Opening);
    _gameHttp = std::make_unique<HttpServer>(
        [this](const HttpServerRequest& request) { return AnswerGamePort(request); });
    _realNameHttp = std::make_unique<HttpServer>([this](const HttpServerRequest& request) {
        return AwaitOpen() ? _realName->Handle(request) : Unavailable();
    });
    if (!_gameHttp->Start(options.address, options.port, error) ||
        !_realNameHttp->Start(options.address, options.realNamePort, error)) {
        // The game port may already be taken and serving when the second one fails, so both are
        // released.
        Stop();
        return false;
    }
    const std::string game = _gameHttp->BaseUrl();
    // The base address ends in "/", so the first character of each path is left out to avoid a
    // double slash.
    _addresses = {.gameServerUrl = game,
                  .realNameUrl = _realNameHttp->BaseUrl(),
                  .versionUrl = game + std::string(VersionService::kVersionPath.substr(1)),
                  .ipLookupUrl = game + std::string(IpLookupService::kPath.substr(1))};
    return true;
}

bool ServicesHost::Open(const ServicesOptions& options, std::string& error) {
    const bool opened = OpenServices(options, error);
    // A failure is announced too, or the requests held in AwaitOpen would wait on.
    SetState(opened ? State::Open : State::Failed);
    return opened;
}

// Everything that can fail is loaded into locals first and the members are set only afterwards, so
// an early return closes what was opened and leaves no service half built.
bool ServicesHost::OpenServices(const ServicesOptions& options, std::string& error) {
    auto accounts = AccountStore::Open(options.accountsFile, error);
    if (!accounts) {
        return false;
    }
    auto records = RealNameStore::Open(options.realNameFile, error);
    if (!records) {
        return false;
    }
    std::optional<TablePublication> tables;
    if (!options.tablesFolder.empty() &&
        !(tables = TablePublication::Load(options.tablesFolder, error))) {
        return false;
    }
    // The server pays from the tables the game plays with: those published, else the shipped.
    auto payTables = PayTables::Load(tables ? &tables->Document() : nullptr, error);
    if (!payTables) {
        return false;
    }
    _gameServer =
        std::make_unique<GameServer>(options.messageKey, std::move(accounts),
                                     WithdrawalRules(std::move(*payTables)), options.clock);
    _ipLookup = std::make_unique<IpLookupService>(options.country);
    _realName = std::make_unique<RealNameService>(options.realNameAppSecret, std::move(records),
                                                  options.clock);
    // The fallback address is filled in by Listen, one reason Open must come after it.
    _version = std::make_unique<VersionService>(
        options.version, std::move(tables),
        options.publicUrl.empty() ? _addresses.gameServerUrl : options.publicUrl,
        options.messageKey, options.realNameAppSecret);
    return true;
}

bool ServicesHost::Running() const {
    const std::lock_guard lock(_stateMutex);
    return _state == State::Open;
}

bool ServicesHost::AwaitOpen() const {
    std::unique_lock lock(_stateMutex);
    // The predicate is tested before the first sleep, so a state that has already changed is not
    // missed.
    _stateChanged.wait(lock, [this] { return _state != State::Opening; });
    return _state == State::Open;
}

void ServicesHost::SetState(State state) {
    {
        const std::lock_guard lock(_stateMutex);
        _state = state;
    }
    _stateChanged.notify_all();
}

void ServicesHost::Stop() {
    // The requests still waiting for Open are refused, then the servers go: no request may
    // reach a service being destroyed.
    if (_gameHttp) {
        // Matters when Listen fails on the second port: the state is still Opening, and requests
        // on the first port may be waiting.
        SetState(State::Failed);
    }
    _gameHttp.reset();
    _realNameHttp.reset();
    SetState(State::Stopped);
    _realName.reset();
    _ipLookup.reset();
    _version.reset();
    _gameServer.reset();
    _addresses = {};
}

HttpServerResponse ServicesHost::AnswerGamePort(const HttpServerRequest& request) {
    if (!AwaitOpen()) {
        return Unavailable();
    }
    const std::string_view path = request.Path();
    if (VersionService::Serves(path)) {
        return _version->Handle(request);
    }
    if (IpLookupService::Serves(path)) {
        return _ipLookup->Handle(request);
    }
    // Takes whatever path the other two do not claim, unknown ones included.
    return _gameServer->Handle(request);
}

}  // namespace services
