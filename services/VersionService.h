#pragma once

#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"
#include "services/TablePublication.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// What the version document announces.
struct VersionOptions {
    std::int32_t configVersion = 0;  // "Version": the configuration data's version number
    std::string packageUrl;          // when set, a new package must be installed from there
    bool audit = false;              // "Audit": the game runs in audit mode
    bool checkIds = true;            // "CheckIds": the real-name check runs
};

// The version document at GET "/version.json" and, when tables are published, the table
// document at GET "/tables.json". The version document is plain JSON {"Version", "UpdateType",
// "UpdateURL", "Audit", "CheckIds", "AppSecret"}: UpdateType 1 with the table document's address
// under the services' public base address when tables are published, 2 with the package address
// when one is set, else 0 with none (no address comes from the request's headers); the
// real-name application secret goes out encrypted with the built-in message key (Base64). The
// table document is {"TableList": [{"TableName", "TableValue"}...]} encrypted the same way.
class VersionService {
public:
    // Path of the version document.
    static constexpr std::string_view kVersionPath = "/version.json";
    // Path of the table document.
    static constexpr std::string_view kTablesPath = "/tables.json";

    // Announces `options`, publishes `tables` when given at `publicUrl` (the services' base
    // address, ending in "/"), and encrypts with `messageKey` (16, 24 or 32 characters) the
    // table document and `appSecret`.
    VersionService(VersionOptions options, std::optional<TablePublication> tables,
                   const std::string& publicUrl, const std::string& messageKey,
                   const std::string& appSecret);

    // True for the paths it answers.
    static bool Serves(std::string_view path);
    // Answers a GET of one of its paths.
    HttpServerResponse Handle(const HttpServerRequest& request) const;

private:
    VersionOptions _options;       // what the version document says
    bool _hasTables = false;       // tables are published
    std::string _tablesUrl;        // the table document's public address ("" without tables)
    std::string _tableDocument;    // the encrypted table document ("" without tables)
    std::string _sealedAppSecret;  // the encrypted application secret
};

}  // namespace services
