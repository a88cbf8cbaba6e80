#pragma once

#include "services/HttpServer.h"
#include "services/IpLookupService.h"
#include "services/ServicesClock.h"
#include "services/VersionService.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace services {

// Everything the local services are started with.
struct ServicesOptions {
    std::string address = HttpServer::kLoopback;  // the address both servers listen on
    std::uint16_t port = 0;          // game server, documents and IP lookup; 0: a free port
    std::uint16_t realNamePort = 0;  // the real-name service; 0: a free port
    std::string messageKey;          // the game server's built-in key (16, 24 or 32 chars)
    std::string realNameAppSecret;   // the real-name service's application secret
    // The accounts, payments and sessions: an SQLite file ("": memory) or a PostgreSQL
    // connection address (AccountStore::kPostgresPrefix).
    std::filesystem::path accountsFile;
    // The real-name records: an SQLite file ("": memory) or a PostgreSQL connection address.
    std::filesystem::path realNameFile;
    // Tables to publish (TablePublication), "": none. The game server pays by the cash-out
    // tables the game plays with: those published here, else those shipped in the assets.
    std::filesystem::path tablesFolder;
    VersionOptions version;  // what the version document announces
    // The services' public base address ("http://host:port/") the version document names the
    // table document under; "": the game server's own address (loopback when it listens on
    // every address).
    std::string publicUrl;
    std::string country = std::string(IpLookupService::kDefaultCountry);  // IP lookup answer
    ServicesClock clock;  // the dates the services record and count by; the wall clock
};

}  // namespace services
