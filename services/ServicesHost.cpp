#include "services/ServicesHost.h"

#include "services/GameServer.h"
#include "services/HttpServer.h"
#include "services/RealNameService.h"

#include <utility>

namespace services {

ServicesHost::ServicesHost() = default;

ServicesHost::~ServicesHost() {
    Stop();
}

bool ServicesHost::Start(const ServicesOptions& options, std::string& error) {
    if (Running()) {
        error = "the services already run";
        return false;
    }
    const std::size_t keyLength = options.messageKey.size();
    if (keyLength != 16 && keyLength != 24 && keyLength != 32) {
        error = "the message key must have 16, 24 or 32 characters";
        return false;
    }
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
    _gameHttp = std::make_unique<HttpServer>(
        [this](const HttpServerRequest& request) { return AnswerGamePort(request); });
    _realNameHttp = std::make_unique<HttpServer>(
        [this](const HttpServerRequest& request) { return _realName->Handle(request); });
    if (!_gameHttp->Start(options.address, options.port, error) ||
        !_realNameHttp->Start(options.address, options.realNamePort, error)) {
        Stop();
        return false;
    }
    const std::string game = _gameHttp->BaseUrl();
    _version = std::make_unique<VersionService>(
        options.version, std::move(tables), options.publicUrl.empty() ? game : options.publicUrl,
        options.messageKey, options.realNameAppSecret);
    _versionServing = _version.get();
    _addresses = {.gameServerUrl = game,
                  .realNameUrl = _realNameHttp->BaseUrl(),
                  .versionUrl = game + std::string(VersionService::kVersionPath.substr(1)),
                  .ipLookupUrl = game + std::string(IpLookupService::kPath.substr(1))};
    return true;
}

void ServicesHost::Stop() {
    // The servers go first: no request may reach a service being destroyed.
    _gameHttp.reset();
    _realNameHttp.reset();
    _versionServing = nullptr;
    _realName.reset();
    _ipLookup.reset();
    _version.reset();
    _gameServer.reset();
    _addresses = {};
}

HttpServerResponse ServicesHost::AnswerGamePort(const HttpServerRequest& request) {
    const std::string_view path = request.Path();
    if (VersionService::Serves(path)) {
        const VersionService* version = _versionServing;
        return version ? version->Handle(request)
                       : HttpServerResponse{.status = 503,
                                            .contentType = "text/plain",
                                            .body = "the documents are not ready yet"};
    }
    if (IpLookupService::Serves(path)) {
        return _ipLookup->Handle(request);
    }
    return _gameServer->Handle(request);
}

}  // namespace services
