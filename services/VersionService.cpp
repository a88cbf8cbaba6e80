/*
 * Answers requests for the version document and the table document. The constructor does all the
 * encryption once, so Handle is const and sends the same sealed texts each time, building only the
 * small version JSON per request.
 */
#include "services/VersionService.h"

#include "engine/json/Json.h"
#include "services/MessageCipher.h"

#include <utility>

namespace services {

namespace {

HttpServerResponse Text(int status, std::string body) {
    return {.status = status, .contentType = "text/plain", .body = std::move(body)};
}

}  // namespace

VersionService::VersionService(VersionOptions options, std::optional<TablePublication> tables,
                               const std::string& publicUrl, const std::string& messageKey,
                               const std::string& appSecret)
    : _options(std::move(options)),
      _hasTables(tables.has_value()),
      _tablesUrl(tables ? publicUrl + std::string(kTablesPath.substr(1)) : std::string()),
      _tableDocument(
          tables ? MessageCipher::Encrypt(messageKey, engine::RecordToText(tables->Document()))
                 : std::string()),
      _sealedAppSecret(MessageCipher::Encrypt(messageKey, appSecret)) {}

bool VersionService::Serves(std::string_view path) {
    return path == kVersionPath || path == kTablesPath;
}

// Any path other than kTablesPath gets the version document, so the caller must ask Serves first.
HttpServerResponse VersionService::Handle(const HttpServerRequest& request) const {
    if (request.method != "GET") {
        return Text(405, "documents are fetched with GET");
    }
    if (request.Path() == kTablesPath) {
        return _hasTables ? Text(200, _tableDocument) : Text(404, "no tables are published");
    }
    int updateType = 0;
    std::string updateUrl;
    // Published tables win over a package address: with both set, clients are told UpdateType 1
    // and do not hear of the package.
    if (_hasTables) {
        updateType = 1;
        updateUrl = _tablesUrl;
    } else if (!_options.packageUrl.empty()) {
        updateType = 2;
        updateUrl = _options.packageUrl;
    }
    const engine::Json document = {{"Version", _options.configVersion},
                                   {"UpdateType", updateType},
                                   {"UpdateURL", updateUrl},
                                   {"Audit", _options.audit ? 1 : 0},
                                   {"CheckIds", _options.checkIds ? 1 : 0},
                                   {"AppSecret", _sealedAppSecret}};
    return {.status = 200, .contentType = "application/json", .body = document.dump()};
}

}  // namespace services
